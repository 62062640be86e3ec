// The main window: composes the skin, the cells and the displays, and drives the rules' timers.
#include "display/FenetreJeu.h"

#include "assets/polices/Polices.h"
#include "display/manette/Manette.h"
#include "display/TracePremiereImage.h"

#include <algorithm>
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSystemTrayIcon>
#include <QWindow>
#include <utility>

namespace joyfall {

namespace {

constexpr std::uint64_t MelangeAnimation = 0xA5A5A5A55A5A5A5Aull;

QFont policeCompteur(int pixels, bool gras) {
    return policeVerdana(pixels, gras);
}

} // namespace

// One title-bar icon: shows the image of its state and turns presses and clicks into the
// window's handlers. It takes the mouse, so it never drags the window.
class IconeTitreWidget : public QWidget {
public:
    IconeTitreWidget(FenetreJeu* fenetre, int icone)
        : QWidget(fenetre), fenetre_(fenetre), icone_(icone) {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const QImage& image =
            fenetre_->skin().imagesIcones[icone_ * 3 + fenetre_->etatIcone(icone_)];
        QPainter p(this);
        if (!image.isNull()) p.drawImage(0, 0, image);
    }
    void mouseMoveEvent(QMouseEvent*) override { fenetre_->SurvolerIcone(icone_); }
    void mousePressEvent(QMouseEvent* e) override {
        boutons_ |= e->button();
        fenetre_->EnfoncerIcone(icone_);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const bool clic = e->button() == Qt::LeftButton && (boutons_ & Qt::LeftButton) &&
                          rect().contains(e->position().toPoint());
        boutons_ &= ~e->button();
        if (!clic) return;
        switch (icone_) {
        case IconeMenu:
            fenetre_->PaintBoxIconMenuClick();
            break;
        case IconeReduce:
            fenetre_->PaintBoxIconReduceClick();
            break;
        case IconeQuit:
            fenetre_->PaintBoxIconQuitClick();
            break;
        }
        fenetre_->PiloterMinuteries();
    }

private:
    FenetreJeu* fenetre_;
    int icone_;
    Qt::MouseButtons boutons_;
};

FenetreJeu::FenetreJeu(std::uint64_t graine, LecteurSons* sons, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Window), alea_(graine), jeu_(*this, alea_),
      sons_(sons), animAlea_(graine ^ MelangeAnimation) {
    setWindowTitle(QStringLiteral("Joyfall2"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // Wayland has no window shapes for drawing: the outside is painted transparent.
        setAttribute(Qt::WA_TranslucentBackground);
        transparentHorsContour_ = true;
    }
    horloge_.start();

    pilote_.setSingleShot(true);
    pilote_.setTimerType(Qt::PreciseTimer);
    connect(&pilote_, &QTimer::timeout, this, &FenetreJeu::PiloterMinuteries);
    // Any handler may start a rules' timer; arm the system timer before the loop sleeps.
    if (auto* d = QAbstractEventDispatcher::instance())
        connect(d, &QAbstractEventDispatcher::aboutToBlock, this, &FenetreJeu::ArmerPilote);

    labelNiveau_ = new EtiquetteAjustee(this);
    labelSmileys_ = new EtiquetteAjustee(this);
    for (QLabel* l : {labelNiveau_, labelSmileys_}) {
        l->setFont(policeArial(9));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setFixedSize(40, 10);
        l->setAttribute(Qt::WA_TranslucentBackground);
    }
    for (int i = 0; i < 3; ++i) icones_[i] = new IconeTitreWidget(this, i);

    auto& ordo = jeu_.Minuteries();
    ordo.DefinirMaintenant(Maintenant());
    ordo.DefinirIntervalle(Minuterie::Chrono, IntervalleChrono);
    ordo.Activer(Minuterie::Chrono);
    ordo.DefinirIntervalle(Minuterie::Anim, IntervalleAnimDefaut);
    ordo.Activer(Minuterie::Anim);
    ordo.DefinirIntervalle(Minuterie::Clgt, IntervalleClgt);
    ordo.Activer(Minuterie::Clgt);
    ordo.DefinirIntervalle(Minuterie::Descente, IntervalleDescente);

    qApp->installEventFilter(this);
    ArmerPilote();
}

FenetreJeu::~FenetreJeu() {
    qApp->removeEventFilter(this);
    RetirerIconeNotification();
}

QWidget* FenetreJeu::widgetIcone(int icone) const {
    return icones_[icone];
}

// ---------------------------------------------------------------------------------------------
// Timers

void FenetreJeu::PiloterMinuteries() {
    ++distribution_;
    jeu_.Minuteries().DeclencherEchus(Maintenant());
    --distribution_;
    // Also from a turn nested in another one's event loop: what is pending is composed already.
    PublierZones();
    ArmerPilote();
}

void FenetreJeu::ArmerPilote() {
    MettreEnVeille();
    const std::int64_t echeance = jeu_.Minuteries().ProchaineEcheance();
    if (echeance == Ordonnanceur::Jamais) {
        pilote_.stop();
        return;
    }
    const std::int64_t attente = std::max<std::int64_t>(0, echeance - Maintenant());
    const int ms = static_cast<int>(std::min<std::int64_t>(attente, 24 * 3600 * 1000));
    if (!pilote_.isActive() || pilote_.remainingTime() != ms) pilote_.start(ms);
}

// While nobody can see the window (hidden by panic, minimised), the timers whose ticks only show
// something stop counting: the animation, the blinking and, once the game is paused, the clock,
// whose ticks then change nothing (its first tick after the window went away pauses the game).
// What runs to its end (a clearing, a fall, a save) still does; then the program sleeps until
// the window is back, and the frozen timers go on with the time they had left.
void FenetreJeu::MettreEnVeille() {
    const bool cachee = montree_ && (!isVisible() || isMinimized());
    const bool chrono = cachee && jeu_.Etat().EnPause;
    auto& ordo = jeu_.Minuteries();
    if (ordo.Gelee(Minuterie::Anim) == cachee && ordo.Gelee(Minuterie::Clgt) == cachee &&
        ordo.Gelee(Minuterie::Chrono) == chrono)
        return;
    ordo.DefinirMaintenant(Maintenant());
    ordo.DefinirGel(Minuterie::Anim, cachee);
    ordo.DefinirGel(Minuterie::Clgt, cachee);
    ordo.DefinirGel(Minuterie::Chrono, chrono);
}

void FenetreJeu::Delay(int ms) {
    // What was drawn so far shows during the wait; ticks inside it paint their own areas.
    const int distribution = std::exchange(distribution_, 0);
    PublierZones();
    QElapsedTimer attente;
    attente.start();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    while (attente.elapsed() < ms) {
        QEventLoop boucle;
        QTimer::singleShot(static_cast<int>(ms - attente.elapsed()), Qt::PreciseTimer, &boucle,
                           &QEventLoop::quit);
        ArmerPilote();
        boucle.exec();
    }
    distribution_ = distribution;
}

bool FenetreJeu::FenetreVisible() const {
    return isVisible();
}

bool FenetreJeu::FenetreActive() const {
    return isVisible() && isActiveWindow();
}

// ---------------------------------------------------------------------------------------------
// Skin and drawing

void FenetreJeu::AppliquerSkin(const SkinInstalle& skin) {
    skin_ = skin;
    setFixedSize(skin_.tailleFenetre);
    if (!transparentHorsContour_) {
        if (skin_.contourFenetre.isEmpty())
            setMask(QRegion(-2, -2, 1, 1)); // nothing of the window is inside
        else if (skin_.contourFenetre.xored(QRegion(rect())).isEmpty())
            clearMask();
        else
            setMask(skin_.contourFenetre);
    }
    labelNiveau_->move(skin_.labelNiveau);
    labelSmileys_->move(skin_.labelSmileys);
    for (QLabel* l : {labelNiveau_, labelSmileys_}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, skin_.couleursTexte[5]);
        l->setPalette(pal);
    }
    PlacerIcones();
    jeu_.Minuteries().DefinirIntervalle(Minuterie::Anim, skin_.intervalleAnim);
    if (sons_) {
        // The skin lists its sounds in its own order; the player wants them by cue.
        static constexpr std::array<int, NombreSons> parCue = {
            SonClick, SonPauseStart,   SonPauseEnd,          SonFailed,
            SonSuppr, SonSupprSmilies, SonSupprMultiSmilies, SonRecord};
        LecteurSons::CheminsSons chemins;
        for (std::size_t i = 0; i < NombreSons; ++i) chemins[i] = skin_.cheminsSons[parCue[i]];
        sons_->definirFichiersSkin(chemins);
    }
    FormPaint();
}

void FenetreJeu::PlacerIcones() {
    for (int i = 0; i < 3; ++i) icones_[i]->setGeometry(skin_.icones[i]);
}

void FenetreJeu::FormPaint() {
    const QSize taille = skin_.tailleFenetre.isValid() ? skin_.tailleFenetre : size();
    if (ecran_.size() != taille) ecran_ = QImage(taille, QImage::Format_ARGB32_Premultiplied);
    ecran_.fill(Qt::black);
    {
        QPainter p(&ecran_);
        p.drawImage(0, 0, skin_.bitmap);
        if (transparentHorsContour_) {
            p.setCompositionMode(QPainter::CompositionMode_Clear);
            p.setClipRegion(QRegion(ecran_.rect()).subtracted(skin_.contourFenetre));
            p.fillRect(ecran_.rect(), Qt::transparent);
        }
    }
    const Grille& g = jeu_.Etat().Grille;
    for (int x = 1; x <= LargeurGrille; ++x)
        for (int y = 1; y <= HauteurGrille; ++y) jeu_.InitImg(x, y, g(x, y));
    jeu_.InitImg(1, LigneApercu, g(1, LigneApercu));
    jeu_.InitImg(2, LigneApercu, g(2, LigneApercu));
    AfficherNiveau();
    AfficherSmileys();
    AfficherChrono();
    AfficherScore();
    AfficherMessage();
    NormaliserIcones();
    update();
}

void FenetreJeu::DessinerCase(int x, int y) {
    if (ecran_.isNull() || skin_.largeurCase <= 0 || skin_.hauteurCase <= 0) return;
    const bool apercu = y == LigneApercu;
    const QRect boite = apercu ? skin_.paintBoxSuivant : skin_.paintBoxJeu;
    const QPoint coin = apercu ? QPoint(boite.left() + (x - 1) * skin_.largeurCase, boite.top())
                               : QPoint(boite.left() + (x - 1) * skin_.largeurCase,
                                        boite.top() + (y - 1) * skin_.hauteurCase);
    const QRect cellule(coin, QSize(skin_.largeurCase, skin_.hauteurCase));
    const QRect visible = cellule.intersected(boite);
    if (visible.isEmpty()) return; // border cells are stored, never seen

    const QImage* sprite = skin_.spritePourCode(jeu_.Etat().Grille(x, y), apercu);
    if (!ComposerCaseDirectement(coin, visible, sprite)) {
        QImage& tampon = skin_.tamponCase;
        if (tampon.size() != cellule.size())
            tampon = QImage(cellule.size(), QImage::Format_ARGB32_Premultiplied);
        tampon.fill(Qt::black);
        QPainter pt(&tampon);
        pt.drawImage(QPoint(0, 0), skin_.bitmap, cellule);
        if (sprite) pt.drawImage(0, 0, *sprite);
        pt.end();

        QPainter pe(&ecran_);
        pe.setClipRect(visible);
        pe.setCompositionMode(QPainter::CompositionMode_Source);
        pe.drawImage(coin, tampon);
        pe.end();
    }
    ExposerZone(visible);
}

// The cell in one pass over its pixels, when the pictures are in the formats the skin gives
// them: the skin under the cell (black beyond the bitmap), the sprite laid over it. Gives the
// same pixels as the painter path, without setting up two painters for a few hundred pixels:
// the animation redraws cells ten times a second.
bool FenetreJeu::ComposerCaseDirectement(const QPoint& coin, const QRect& visible,
                                         const QImage* sprite) {
    if (ecran_.format() != QImage::Format_ARGB32_Premultiplied ||
        skin_.bitmap.format() != QImage::Format_RGB32 ||
        (sprite && sprite->format() != QImage::Format_ARGB32_Premultiplied) ||
        !ecran_.rect().contains(visible))
        return false;
    const QRect fond = visible.intersected(skin_.bitmap.rect());
    const QRect dessus = sprite ? visible.intersected(QRect(coin, sprite->size())) : QRect();
    // Premultiplied "source over" as the painter computes it: s + d × (255 − αs) / 255.
    const auto sur = [](quint32 s, quint32 d) -> quint32 {
        const quint32 a = 255 - qAlpha(s);
        if (a == 0) return s;
        quint32 rb = (d & 0xff00ff) * a;
        rb = ((rb + ((rb >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
        quint32 ag = ((d >> 8) & 0xff00ff) * a;
        ag = (ag + ((ag >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
        return s + (ag | rb);
    };
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        auto* ligne = reinterpret_cast<quint32*>(ecran_.scanLine(y));
        const bool dansFond = y >= fond.top() && y <= fond.bottom();
        const auto* source =
            dansFond ? reinterpret_cast<const quint32*>(skin_.bitmap.constScanLine(y)) : nullptr;
        for (int x = visible.left(); x <= visible.right(); ++x)
            ligne[x] = source && x >= fond.left() && x <= fond.right() ? source[x] : 0xff000000u;
        if (y < dessus.top() || y > dessus.bottom()) continue;
        const auto* motif =
            reinterpret_cast<const quint32*>(sprite->constScanLine(y - coin.y())) - coin.x();
        for (int x = dessus.left(); x <= dessus.right(); ++x) ligne[x] = sur(motif[x], ligne[x]);
    }
    return true;
}

void FenetreJeu::ExposerZone(const QRect& zone) {
    if (distribution_ > 0)
        zonesEnAttente_ += zone;
    else
        update(zone);
    emit zoneRedessinee(zone);
}

void FenetreJeu::PublierZones() {
    if (zonesEnAttente_.isEmpty()) return;
    // Painted and sent to the screen now, in the timer's own turn: asking for an update would
    // wake the loop a second time for it.
    const QRegion zones = std::exchange(zonesEnAttente_, QRegion());
    repaint(zones);
}

void FenetreJeu::DessinerCompteur(Affichage affichage, const QRect& boite, const QString& texte,
                                  const QFont& policeDessin, const QColor& couleur) {
    if (ecran_.isNull() || boite.isEmpty()) return;
    // A text wider than its box is drawn smaller, never cut.
    const QFont police =
        policeAjustee(policeDessin, texte, boite.size(), Qt::AlignHCenter | Qt::AlignTop);
    policesAffichages_[affichage] = police;
    QPainter p(&ecran_);
    p.setClipRect(boite);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(boite, Qt::black);
    p.drawImage(boite.topLeft(), skin_.bitmap, boite);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!texte.isEmpty()) {
        p.setFont(police);
        p.setPen(couleur);
        const QFontMetrics fm(police);
        const int largeur = fm.horizontalAdvance(texte);
        p.drawText(QPoint(boite.left() + (boite.width() - largeur) / 2, boite.top() + fm.ascent()),
                   texte);
    }
    p.end();
    ExposerZone(boite);
}

void FenetreJeu::AfficherNiveau() {
    DessinerCompteur(AffichageNiveau, skin_.paintBoxNiveau, QString::number(jeu_.Etat().Niveau),
                     policeCompteur(13, true), skin_.couleursTexte[6]);
}

void FenetreJeu::AfficherSmileys() {
    DessinerCompteur(AffichageSmileys, skin_.paintBoxSmileys,
                     QString::number(jeu_.Etat().SmileysRestants), policeCompteur(13, true),
                     skin_.couleursTexte[6]);
}

void FenetreJeu::AfficherScore() {
    DessinerCompteur(AffichageScore, skin_.paintBoxScore, QString::number(jeu_.Etat().Score),
                     policeCompteur(13, true), skin_.couleursTexte[6]);
}

void FenetreJeu::AfficherChrono() {
    DessinerCompteur(AffichageChrono, skin_.paintBoxChrono, TexteChrono(jeu_.Etat().Chrono),
                     policeCompteur(11, false), skin_.couleursTexte[5]);
}

void FenetreJeu::AfficherMessage() {
    DessinerCompteur(AffichageMessage, skin_.paintBoxMessage, TexteMessage(jeu_.Etat().EtatMessage),
                     policeCompteur(11, false), skin_.couleursTexte[6]);
}

QString FenetreJeu::TexteMessage(EtatMessage etat) const {
    // Without a language the window speaks French, the game's first language.
    switch (etat) {
    case EtatMessage::Pause:
        return QStringLiteral("Pause");
    case EtatMessage::Perdu:
        return QStringLiteral("Perdu!");
    case EtatMessage::Aucun:
        break;
    }
    return {};
}

QString FenetreJeu::TexteChrono(std::int64_t s) {
    if (s < 0) s = 0;
    const std::int64_t h = s / 3600, m = (s - 3600 * h) / 60, r = s - 3600 * h - 60 * m;
    QString texte;
    if (h > 0) texte = QString::number(h) + QLatin1Char(':');
    texte +=
        QStringLiteral("%1:%2").arg(m, 2, 10, QLatin1Char('0')).arg(r, 2, 10, QLatin1Char('0'));
    return texte;
}

void FenetreJeu::paintEvent(QPaintEvent* event) {
    // A repaint of the whole window shows every icon in its normal state.
    if (event->rect().contains(rect())) NormaliserIcones();
    {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        if (transparentHorsContour_) p.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& r : event->region()) p.drawImage(r, ecran_, r);
    }
    TracerPremiereImage();
    // The sound library loads in the background once the window is on screen, so it never
    // delays the first picture; a cue asked for before then plays as soon as it is ready.
    if (sons_) sons_->demarrer();
    if (manette_) manette_->demarrer(); // the same SDL, loaded by whichever starts first
    if (!premiereImage_) {
        premiereImage_ = true;
        // The system's fonts, left out of start-up, come back once the picture is shown.
        if (policesDemarrageSeules()) QTimer::singleShot(0, this, [] { chargerPolicesSysteme(); });
    }
}

void FenetreJeu::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    montree_ = true;
    FormPaint();
}

void FenetreJeu::DefinirLegendes(const QString& niveau, const QString& smileys) {
    labelNiveau_->setText(niveau);
    labelSmileys_->setText(smileys);
}

// ---------------------------------------------------------------------------------------------
// Sounds

void FenetreJeu::JouerSon(Son son) {
    if (sons_) sons_->jouer(son);
}

// ---------------------------------------------------------------------------------------------
// Smiley animation

void FenetreJeu::TimerAnimTimer() {
    if (PanneauSurPlateau()) return;
    const Grille& g = jeu_.Etat().Grille;
    if (skin_.animAleatoire) {
        const int n = jeu_.Etat().SmileysRestants;
        const int k = n <= 0 ? 0 : n == 1 ? 1 : std::min(6, n / 2 + 1);
        for (int i = 0; i < k; ++i) {
            for (int essai = 0; essai < 151; ++essai) {
                const int x = 1 + animAlea_.Tirer(LargeurGrille);
                const int y = 1 + animAlea_.Tirer(HauteurGrille);
                const CodeCase code = g(x, y);
                if (!EstSmiley(code)) continue;
                const int face = 1 + animAlea_.Tirer(9);
                jeu_.InitImg(x, y, -(Couleur(code) * 10 + face));
                break;
            }
        }
        return;
    }
    for (int x = 1; x <= LargeurGrille; ++x)
        for (int y = 1; y <= HauteurGrille; ++y) {
            const CodeCase code = g(x, y);
            if (!EstSmiley(code)) continue;
            const int face = (-code) % 10;
            jeu_.InitImg(x, y, -(Couleur(code) * 10 + (face >= 9 ? 1 : face + 1)));
        }
}

// ---------------------------------------------------------------------------------------------
// Title-bar icons

void FenetreJeu::DessinerIcone(int icone) {
    icones_[icone]->update();
}

void FenetreJeu::SurvolerIcone(int icone) {
    if (etatsIcones_[icone] == IconeSurvolee) return;
    etatsIcones_[icone] = IconeSurvolee;
    DessinerIcone(icone);
    for (int autre = 0; autre < 3; ++autre)
        if (autre != icone && etatsIcones_[autre] != IconeNormale) {
            etatsIcones_[autre] = IconeNormale;
            DessinerIcone(autre);
        }
}

void FenetreJeu::EnfoncerIcone(int icone) {
    if (etatsIcones_[icone] == IconeEnfoncee) return;
    etatsIcones_[icone] = IconeEnfoncee;
    DessinerIcone(icone);
}

void FenetreJeu::NormaliserIcones() {
    for (int i = 0; i < 3; ++i)
        if (etatsIcones_[i] != IconeNormale) {
            etatsIcones_[i] = IconeNormale;
            DessinerIcone(i);
        }
}

void FenetreJeu::PaintBoxIconMenuClick() {
    jeu_.BasculerMenu();
}

void FenetreJeu::PaintBoxIconReduceClick() {
    PanicActiver({});
}

void FenetreJeu::PaintBoxIconQuitClick() {
    close();
}

void FenetreJeu::Commande(int touche) {
    switch (touche) {
    case VK_ESCAPE:
        PaintBoxIconReduceClick();
        break;
    case VK_F1:
        PaintBoxIconMenuClick();
        break;
    default:
        break; // the shell's commands
    }
}

// ---------------------------------------------------------------------------------------------
// Dragging

void FenetreJeu::FormMouseDown(QPoint global) {
    deplacement_ = true;
    origineDeplacement_ = global - pos();
}

void FenetreJeu::FormMouseMove(QPoint global, bool boutonEnfonce) {
    if (deplacement_ && boutonEnfonce) move(global - origineDeplacement_);
    NormaliserIcones();
    SurvolSurface();
}

void FenetreJeu::FormMouseUp() {
    deplacement_ = false;
}

void FenetreJeu::mousePressEvent(QMouseEvent* event) {
    // The window manager moves the window where it can (Wayland has no other way); elsewhere
    // the window follows the mouse by itself.
    if (event->button() == Qt::LeftButton && windowHandle() && windowHandle()->startSystemMove()) {
        deplacement_ = false;
        return;
    }
    FormMouseDown(event->globalPosition().toPoint());
}

void FenetreJeu::mouseMoveEvent(QMouseEvent* event) {
    FormMouseMove(event->globalPosition().toPoint(), event->buttons() != Qt::NoButton);
}

void FenetreJeu::mouseReleaseEvent(QMouseEvent*) {
    FormMouseUp();
}

// ---------------------------------------------------------------------------------------------
// Keyboard

Modificateurs FenetreJeu::ModificateursDepuisQt(Qt::KeyboardModifiers mods, Qt::MouseButtons b) {
    Modificateurs m = 0;
    if (mods & Qt::ShiftModifier) m |= ModShift;
    if (mods & Qt::AltModifier) m |= ModAlt;
    if (mods & Qt::ControlModifier) m |= ModCtrl;
    if (b & Qt::LeftButton) m |= ModBoutonGauche;
    if (b & Qt::RightButton) m |= ModBoutonDroit;
    if (b & Qt::MiddleButton) m |= ModBoutonMilieu;
    return m;
}

int FenetreJeu::CodeToucheVirtuelle(int cle, Qt::KeyboardModifiers mods, quint32) {
    const bool pave = mods & Qt::KeypadModifier;
    if (pave) {
        switch (cle) {
        case Qt::Key_2:
            return VK_NUMPAD2;
        case Qt::Key_4:
            return VK_NUMPAD4;
        case Qt::Key_5:
            return VK_NUMPAD5;
        case Qt::Key_6:
            return VK_NUMPAD6;
        case Qt::Key_8:
            return VK_NUMPAD8;
        case Qt::Key_Clear:
            return 12; // pad 5 without Num Lock
        default:
            break;
        }
    }
    switch (cle) {
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_F1:
        return VK_F1;
    case Qt::Key_F2:
        return VK_F2;
    case Qt::Key_F3:
        return VK_F3;
    case Qt::Key_F4:
        return VK_F4;
    case Qt::Key_F5:
        return VK_F5;
    case Qt::Key_CapsLock:
        return VK_CAPITAL;
    case Qt::Key_NumLock:
        return VK_NUMLOCK;
    case Qt::Key_ScrollLock:
        return VK_SCROLL;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return 18;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Backspace:
        return 8;
    default:
        break;
    }
    if (cle >= Qt::Key_A && cle <= Qt::Key_Z) return cle; // same codes as ASCII capitals
    if (cle >= Qt::Key_0 && cle <= Qt::Key_9) return cle;
    if (cle >= Qt::Key_F6 && cle <= Qt::Key_F24) return 117 + (cle - Qt::Key_F6);
    return 0xFF; // any other key: it still resumes a paused level
}

void FenetreJeu::DefinirManette(Manette* manette) {
    if (manette_) disconnect(manette_, nullptr, this, nullptr);
    manette_ = manette;
    // Emitted on the gamepads' thread: queued to this one.
    if (manette_) connect(manette_, &Manette::touche, this, &FenetreJeu::ToucheManette);
}

void FenetreJeu::ToucheManette(int cleQt, bool repetition) {
    if (!isActiveWindow() || !isVisible()) return;
    QWidget* cible = focusWidget() ? focusWidget() : this;
    // The modifiers held on the keyboard count as they would for a key.
    QKeyEvent press(QEvent::KeyPress, cleQt, QGuiApplication::keyboardModifiers(), QString(),
                    repetition);
    QCoreApplication::sendEvent(cible, &press);
}

int FenetreJeu::CodeTouche(const QKeyEvent& event) const {
    return CodeToucheVirtuelle(event.key(), event.modifiers(), event.nativeVirtualKey());
}

bool FenetreJeu::TraiterTouche(QKeyEvent* event) {
    if (event->key() == 0 || event->key() == Qt::Key_unknown) return false;
    const int code = CodeTouche(*event);
    const Modificateurs mods =
        ModificateursDepuisQt(event->modifiers(), QGuiApplication::mouseButtons());
    jeu_.Minuteries().DefinirMaintenant(Maintenant());
    const bool prise = jeu_.FormKeyDown(code, mods);
    ArmerPilote();
    return prise;
}

namespace {

bool EstEntreeJoueur(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

} // namespace

bool FenetreJeu::eventFilter(QObject* objet, QEvent* event) {
    if (entreesBloquees_ && EstEntreeJoueur(event->type())) {
        // This window, its controls and whatever it opened (dialogs, the notification menu).
        for (const QObject* o = objet; o; o = o->parent())
            if (o == this) return true;
    }
    // The window sees every key before the focused control does; keys the game leaves alone
    // go on to that control (the record name box).
    if (event->type() == QEvent::KeyPress && objet->isWidgetType()) {
        auto* w = static_cast<QWidget*>(objet);
        if (w->window() == this) {
            auto* e = static_cast<QKeyEvent*>(event);
            // A key the focused control ignores travels up to its parents: treat it once. Only
            // a parent of the control that first got it sees the same press again; a new press
            // may reuse the address and timestamp (synthetic keys carry none).
            const DerniereTouche celleCi{e, e->timestamp(), e->key()};
            if (celleCi == derniereTouche_ && premierDestinataire_ && w != premierDestinataire_ &&
                w->isAncestorOf(premierDestinataire_))
                return false;
            derniereTouche_ = celleCi;
            premierDestinataire_ = w;
            if (TraiterTouche(e)) return true;
        }
    }
    if (event->type() == QEvent::WindowStateChange && objet == this && enPanique_ && !isMinimized())
        PanicDesactiver(); // given back from the taskbar
    return QWidget::eventFilter(objet, event);
}

// ---------------------------------------------------------------------------------------------
// Panic

void FenetreJeu::DefinirTextesMenuNotification(const QString& restaurer, const QString& quitter) {
    texteRestaurer_ = restaurer;
    texteQuitter_ = quitter;
    if (actionRestaurer_) actionRestaurer_->setText(restaurer);
    if (actionQuitter_) actionQuitter_->setText(quitter);
}

bool FenetreJeu::ZoneNotificationDisponible() const {
    return zoneNotification_ && QSystemTrayIcon::isSystemTrayAvailable();
}

void FenetreJeu::PanicActiver(const QString& bulle) {
    auto& ordo = jeu_.Minuteries();
    ordo.Arreter(Minuterie::Anim);
    ordo.Arreter(Minuterie::Clgt);
    enPanique_ = true;
    if (!ZoneNotificationDisponible()) {
        // No notification area: hiding would leave the game unreachable, so it goes to the
        // taskbar instead.
        showMinimized();
        return;
    }
    if (!iconeNotification_) {
        iconeNotification_ = new QSystemTrayIcon(this);
        menuNotification_ = new QMenu(this);
        actionRestaurer_ = menuNotification_->addAction(texteRestaurer_);
        QFont gras = actionRestaurer_->font();
        gras.setBold(true);
        actionRestaurer_->setFont(gras);
        menuNotification_->setDefaultAction(actionRestaurer_);
        menuNotification_->addSeparator();
        actionQuitter_ = menuNotification_->addAction(texteQuitter_);
        connect(actionRestaurer_, &QAction::triggered, this, &FenetreJeu::PanicDesactiver);
        connect(actionQuitter_, &QAction::triggered, this, &FenetreJeu::PaintBoxIconQuitClick);
        iconeNotification_->setContextMenu(menuNotification_);
        connect(iconeNotification_, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason raison) {
                    if (raison == QSystemTrayIcon::Trigger) PanicDesactiver();
                });
    }
    iconeNotification_->setIcon(iconePanic_);
    iconeNotification_->setToolTip(bulle.isEmpty() ? QStringLiteral("Joyfall2") : bulle);
    iconeNotification_->show();
    hide();
}

void FenetreJeu::PanicDesactiver() {
    if (!enPanique_) return;
    enPanique_ = false;
    auto& ordo = jeu_.Minuteries();
    ordo.Activer(Minuterie::Anim);
    ordo.Activer(Minuterie::Clgt);
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
    if (iconeNotification_) iconeNotification_->hide();
    ArmerPilote();
}

void FenetreJeu::RetirerIconeNotification() {
    if (iconeNotification_) iconeNotification_->hide();
}

} // namespace joyfall
