// The main window: composes the skin, the cells and the displays of the game its session runs.
#include "display/FenetreJeu.h"

#include "assets/polices/Polices.h"
#include "display/FiltreEntrees.h"
#include "display/manette/Manette.h"
#include "display/TracePremiereImage.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPaintEvent>
#include <utility>

namespace joyfall {

namespace {

QFont policeCompteur(int pixels, bool gras) {
    return policeVerdana(pixels, gras);
}

} // namespace

FenetreJeu::FenetreJeu(std::uint64_t graine, LecteurSons* sons, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Window), session_(*this, graine), sons_(sons),
      entrees_(
          this, [this](QKeyEvent* e) { return TraiterTouche(e); },
          [this] {
              // Given back from the taskbar.
              if (panique_.EnPanique() && !isMinimized()) PanicDesactiver();
          }),
      panique_(
          this, [this] { PanicDesactiver(); }, [this] { PaintBoxIconQuitClick(); }) {
    setWindowTitle(QStringLiteral("Joyfall2"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // Wayland has no window shapes for drawing: the outside is painted transparent.
        setAttribute(Qt::WA_TranslucentBackground);
        transparentHorsContour_ = true;
    }
    labelNiveau_ = new EtiquetteAjustee(this);
    labelSmileys_ = new EtiquetteAjustee(this);
    for (QLabel* l : {labelNiveau_, labelSmileys_}) {
        l->setFont(policeArial(9));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setFixedSize(40, 10);
        l->setAttribute(Qt::WA_TranslucentBackground);
    }
    icones_.Creer(this);

    session_.fenetreCachee = [this] { return montree_ && (!isVisible() || isMinimized()); };
    session_.publierZones = [this] { PublierZones(); };
    entrees_.Installer();
    session_.ArmerPilote();
}

FenetreJeu::~FenetreJeu() {
    qApp->removeEventFilter(&entrees_);
    panique_.Retirer();
}

// ---------------------------------------------------------------------------------------------
// Waiting and visibility

void FenetreJeu::Delay(int ms) {
    session_.Delay(ms);
}

bool FenetreJeu::FenetreVisible() const {
    return isVisible();
}

bool FenetreJeu::FenetreActive() const {
    return isVisible() && isActiveWindow();
}

// ---------------------------------------------------------------------------------------------
// Drawing

void FenetreJeu::FormPaint() {
    const QSize taille = skin_.tailleFenetre.isValid() ? skin_.tailleFenetre : size();
    if (ecran_.size() != taille) ecran_ = QImage(taille, QImage::Format_ARGB32_Premultiplied);
    // Black where the bitmap does not reach (a zoomed window is some megabytes to fill).
    if (!skin_.bitmap.rect().contains(ecran_.rect())) ecran_.fill(Qt::black);
    {
        QPainter p(&ecran_);
        if (!transparentHorsContour_) p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, skin_.bitmap);
        if (transparentHorsContour_) {
            p.setCompositionMode(QPainter::CompositionMode_Clear);
            p.setClipRegion(QRegion(ecran_.rect()).subtracted(skin_.contourFenetre));
            p.fillRect(ecran_.rect(), Qt::transparent);
        }
    }
    // Every cell composed again from what the board holds (the board itself is left as it is).
    for (int x = 1; x <= LargeurGrille; ++x)
        for (int y = 1; y <= HauteurGrille; ++y) DessinerCase(x, y);
    DessinerCase(1, LigneApercu);
    DessinerCase(2, LigneApercu);
    AfficherNiveau();
    AfficherSmileys();
    AfficherChrono();
    AfficherScore();
    AfficherMessage();
    icones_.Normaliser();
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

    const QImage* sprite = skin_.spritePourCode(jeu().Etat().Grille(x, y), apercu);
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
        const bool dansFond = y >= fond.top() && y <= fond.bottom() && !fond.isEmpty();
        if (dansFond) {
            // Whole spans: a zoomed cell is some thousands of pixels.
            std::fill(ligne + visible.left(), ligne + fond.left(), 0xff000000u);
            const auto* source = reinterpret_cast<const quint32*>(skin_.bitmap.constScanLine(y));
            std::copy(source + fond.left(), source + fond.right() + 1, ligne + fond.left());
            std::fill(ligne + fond.right() + 1, ligne + visible.right() + 1, 0xff000000u);
        } else {
            std::fill(ligne + visible.left(), ligne + visible.right() + 1, 0xff000000u);
        }
        if (y < dessus.top() || y > dessus.bottom()) continue;
        const auto* motif =
            reinterpret_cast<const quint32*>(sprite->constScanLine(y - coin.y())) - coin.x();
        for (int x = dessus.left(); x <= dessus.right(); ++x) {
            // Most sprite pixels are either clear (the key colour) or opaque.
            const quint32 m = motif[x];
            if (m >= 0xff000000u)
                ligne[x] = m;
            else if (m != 0)
                ligne[x] = sur(m, ligne[x]);
        }
    }
    return true;
}

void FenetreJeu::ExposerZone(const QRect& zone) {
    if (session_.EnDistribution())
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
    // A text wider than its box is drawn smaller, never cut; at the zoom, drawn at its size.
    QFont policeZoomee = policeDessin;
    if (policeDessin.pixelSize() > 0)
        policeZoomee.setPixelSize(policeDessin.pixelSize() * skin_.zoom);
    const QFont police =
        policeAjustee(policeZoomee, texte, boite.size(), Qt::AlignHCenter | Qt::AlignTop);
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
    DessinerCompteur(AffichageNiveau, skin_.paintBoxNiveau, QString::number(jeu().Etat().Niveau),
                     policeCompteur(13, true), skin_.couleursTexte[6]);
}

void FenetreJeu::AfficherSmileys() {
    DessinerCompteur(AffichageSmileys, skin_.paintBoxSmileys,
                     QString::number(jeu().Etat().SmileysRestants), policeCompteur(13, true),
                     skin_.couleursTexte[6]);
}

void FenetreJeu::AfficherScore() {
    DessinerCompteur(AffichageScore, skin_.paintBoxScore, QString::number(jeu().Etat().Score),
                     policeCompteur(13, true), skin_.couleursTexte[6]);
}

void FenetreJeu::AfficherChrono() {
    DessinerCompteur(AffichageChrono, skin_.paintBoxChrono, TexteChrono(jeu().Etat().Chrono),
                     policeCompteur(11, false), skin_.couleursTexte[5]);
}

void FenetreJeu::AfficherMessage() {
    DessinerCompteur(AffichageMessage, skin_.paintBoxMessage,
                     TexteMessage(jeu().Etat().EtatMessage), policeCompteur(11, false),
                     skin_.couleursTexte[6]);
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
    if (event->rect().contains(rect())) icones_.Normaliser();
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

// Qt repaints a whole focusable window when it gains or loses the focus. Here that would send
// the whole picture to the display again after the first one, and leave Qt's upload buffer for
// it (half a megabyte) allocated for good.
void FenetreJeu::focusInEvent(QFocusEvent* event) {
    event->accept();
}

void FenetreJeu::focusOutEvent(QFocusEvent* event) {
    event->accept();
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
// Title-bar icons

void FenetreJeu::PaintBoxIconMenuClick() {
    jeu().BasculerMenu();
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
// Panic

void FenetreJeu::PanicActiver(const QString& bulle) {
    session_.SuspendreAnimations(true);
    panique_.Activer(bulle);
}

void FenetreJeu::PanicDesactiver() {
    if (!panique_.EnPanique()) return;
    panique_.Quitter();
    session_.SuspendreAnimations(false);
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
    panique_.Retirer();
    session_.ArmerPilote();
}

} // namespace joyfall
