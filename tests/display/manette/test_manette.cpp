// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the gamepads: the keys of the buttons and the stick, the auto-repeat, and SDL's
// virtual controllers playing in a real window through the keyboard's own key handler.
#include "display/manette/CommandesManette.h"
#include "display/manette/Manette.h"
#include "tests/display/fenetre/FixtureFenetre.h"

#include <array>
#include <chrono>
#include <functional>
#include <mutex>
#include <QTest>
#include <SDL.h>
#include <set>
#include <vector>

using namespace joyfall;
using namespace joyfall::test;
using namespace std::chrono_literals;

namespace {

// --- The stick and the repeat, on a virtual clock.

TEST(StickDirection, DeadZoneDominantAxisAndHysteresis) {
    using D = DirectionStick;
    struct Cas {
        int x, y;
        D avant, attendue;
    };
    const std::vector<Cas> table{
        {0, 0, D::Aucune, D::Aucune},
        {15000, -15000, D::Aucune, D::Aucune}, // inside the dead zone on both axes
        {-20000, 3000, D::Aucune, D::Gauche},
        {20000, -3000, D::Aucune, D::Droite},
        {3000, -20000, D::Aucune, D::Haut},
        {-3000, 32767, D::Aucune, D::Bas},
        {-20000, 25000, D::Aucune, D::Bas}, // the larger axis wins
        {-12000, 0, D::Gauche, D::Gauche},  // held past the lower threshold
        {-12000, 0, D::Aucune, D::Aucune},  // ... but not taken there
        {-10000, 0, D::Gauche, D::Aucune},  // released below it
        {-12000, 20000, D::Gauche, D::Bas}, // the other axis takes over
        {12000, 0, D::Gauche, D::Aucune},   // pushed the other way, inside the zone
    };
    for (const Cas& c : table)
        EXPECT_EQ(DirectionDuStick(c.x, c.y, c.avant), c.attendue)
            << "x " << c.x << " y " << c.y << " before " << int(c.avant);
}

struct HorlogeVirtuelle {
    RepetitionManette::Instant t{};
    RepetitionManette rep;
    std::vector<int> envoyees;

    void tenir(TouchesManette touches) { rep.DefinirTenues(touches, t, envoyees); }
    // Moves the clock millisecond by millisecond, as often as a reading thread could look.
    void avancer(int ms) {
        for (int i = 0; i < ms; ++i) {
            t += 1ms;
            rep.Avancer(t, envoyees);
        }
    }
    std::vector<int> prendre() { return std::exchange(envoyees, {}); }
};

TEST(ManetteRepeat, FirstRepeatAfter200msThenEvery60ms) {
    HorlogeVirtuelle h;
    h.tenir(ManetteGauche);
    EXPECT_EQ(h.prendre(), std::vector<int>{Qt::Key_Left});
    h.avancer(199);
    EXPECT_TRUE(h.prendre().empty());
    h.avancer(1);
    EXPECT_EQ(h.prendre(), std::vector<int>{Qt::Key_Left});
    h.avancer(59);
    EXPECT_TRUE(h.prendre().empty());
    h.avancer(1);
    EXPECT_EQ(h.prendre().size(), 1u);
    h.avancer(600);
    EXPECT_EQ(h.prendre().size(), 10u);
    // Released: nothing more, and nothing due.
    h.tenir(0);
    h.avancer(500);
    EXPECT_TRUE(h.prendre().empty());
    EXPECT_FALSE(h.rep.ProchaineRepetition());
}

TEST(ManetteRepeat, TheLastDirectionRepeatsStartAndBackNever) {
    HorlogeVirtuelle h;
    h.tenir(ManetteEntree);
    h.avancer(1000);
    EXPECT_EQ(h.prendre(), std::vector<int>{Qt::Key_Return});
    h.tenir(ManetteEntree | ManetteAide);
    h.avancer(1000);
    EXPECT_EQ(h.prendre(), std::vector<int>{Qt::Key_F1});

    // Down held, then right: only right repeats, from its own press; releasing down changes
    // nothing.
    h.tenir(ManetteDescente);
    h.avancer(100);
    h.tenir(ManetteDescente | ManetteDroite);
    h.avancer(200);
    EXPECT_EQ(h.prendre(), (std::vector<int>{Qt::Key_Down, Qt::Key_Right, Qt::Key_Right}));
    h.tenir(ManetteDroite);
    h.avancer(60);
    EXPECT_EQ(h.prendre(), std::vector<int>{Qt::Key_Right});
    // Down pressed again takes the repeat over; once it is released, right (still held) does
    // not start again, as on a keyboard.
    h.tenir(ManetteDescente | ManetteDroite);
    h.avancer(200);
    EXPECT_EQ(h.prendre(), (std::vector<int>{Qt::Key_Down, Qt::Key_Down}));
    h.tenir(ManetteDroite);
    h.avancer(1000);
    EXPECT_TRUE(h.prendre().empty());

    // The same key from two sources (d-pad and stick) is one press.
    h.tenir(0);
    h.tenir(ManetteRotation);
    h.tenir(ManetteRotation);
    EXPECT_EQ(h.prendre(), std::vector<int>{Qt::Key_Up});
}

TEST(ManetteRepeat, AfterAStallOneRepeatOnly) {
    HorlogeVirtuelle h;
    h.tenir(ManetteDroite);
    h.prendre();
    // The thread did not run for a second: one repeat now, then the pace again.
    h.t += 1000ms;
    h.rep.Avancer(h.t, h.envoyees);
    EXPECT_EQ(h.prendre().size(), 1u);
    h.avancer(59);
    EXPECT_TRUE(h.prendre().empty());
    h.avancer(1);
    EXPECT_EQ(h.prendre().size(), 1u);
}

// --- SDL's virtual controllers and the window.

// A virtual controller attached to SDL (the copy the game loads: the same library) with every
// button and axis of a standard controller.
class PadVirtuel {
public:
    PadVirtuel() {
        SDL_VirtualJoystickDesc d{};
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        d.naxes = SDL_CONTROLLER_AXIS_MAX;
        d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        d.name = "Manette virtuelle";
        const int indice = SDL_JoystickAttachVirtualEx(&d);
        if (indice >= 0) joy_ = SDL_JoystickOpen(indice);
    }
    ~PadVirtuel() { detacher(); }

    bool valide() const { return joy_ != nullptr; }
    void bouton(SDL_GameControllerButton b, bool enfonce) {
        SDL_JoystickSetVirtualButton(joy_, b, enfonce ? SDL_PRESSED : SDL_RELEASED);
    }
    void axe(SDL_GameControllerAxis a, int valeur) {
        SDL_JoystickSetVirtualAxis(joy_, a, Sint16(valeur));
    }
    void detacher() {
        if (!joy_) return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(joy_);
        SDL_JoystickClose(joy_);
        joy_ = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }

private:
    SDL_Joystick* joy_ = nullptr;
};

class ManetteInPlay : public FixtureFenetre {
protected:
    // The repeat's first delay for tests that tap buttons: a tap held longer on a busy machine
    // must not repeat. The repeat's own test uses the game's delay.
    virtual std::chrono::milliseconds premierDelai() const { return 2000ms; }

    void SetUp() override {
        FixtureFenetre::SetUp();
        manette = std::make_unique<Manette>(premierDelai());
        montrer();
        // The first picture starts the gamepads.
        ASSERT_TRUE(manette->attendrePret()) << "SDL's game controllers did not start";
    }
    void TearDown() override {
        pad.reset();
        fenetre.reset();
        manette.reset();
    }

    void montrer() {
        fenetre->DefinirManette(manette.get());
        QObject::connect(manette.get(), &Manette::touche, fenetre.get(), [this] { ++recues; });
        fenetre->show();
        fenetre->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
        fenetre->jeu().InitJeu(false, 0, 0);
        ASSERT_TRUE(fenetre->jeu().Etat().EnPause);
    }

    void brancher() {
        pad = std::make_unique<PadVirtuel>();
        ASSERT_TRUE(pad->valide()) << SDL_GetError();
        ASSERT_TRUE(QTest::qWaitFor([&] { return manette->manettesOuvertes() == 1; }, 5000))
            << "the virtual controller was not opened";
    }
    // A short press: held until its key has reached the window, released once the thread has
    // seen it go.
    void taper(SDL_GameControllerButton b) {
        const int avant = recues;
        pad->bouton(b, true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return recues > avant; }, 5000)) << "button " << b;
        pad->bouton(b, false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return manette->tenues() == 0; }, 5000));
    }
    void stick(int x) {
        const int avant = recues;
        pad->axe(SDL_CONTROLLER_AXIS_LEFTX, x);
        ASSERT_TRUE(QTest::qWaitFor([&] { return recues > avant; }, 5000)) << "stick " << x;
        pad->axe(SDL_CONTROLLER_AXIS_LEFTX, 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return manette->tenues() == 0; }, 5000));
    }
    // Starts the level with a first key and holds the fall back once the piece is in the well
    // (low enough to turn), so that only the moves move it.
    void demarrerNiveau(const std::function<void()>& premiereTouche) {
        const auto& etat = fenetre->jeu().Etat();
        premiereTouche();
        ASSERT_FALSE(etat.EnPause);
        ASSERT_TRUE(QTest::qWaitFor([&] { return etat.PieceY >= 2; }, 5000));
        fenetre->jeu().EtatModifiable().IntervalleChute = 1000000;
        fenetre->jeu().Minuteries().DefinirIntervalle(Minuterie::Jeu, 1000000);
    }
    // The thread's loop stays still for a while: it sleeps.
    ::testing::AssertionResult endormie() {
        QTest::qWait(100);
        const std::uint64_t tours = manette->tours();
        QTest::qWait(500);
        if (manette->tours() == tours) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << (manette->tours() - tours) << " wake-ups in 500 ms with nothing to read";
    }

    std::unique_ptr<Manette> manette;
    std::unique_ptr<PadVirtuel> pad;
    int recues = 0;
};

// What each move left, and the board once the piece has landed.
struct Releve {
    std::vector<std::array<int, 3>> pieces; // x, y, orientation
    std::vector<CodeCase> plateau; // the smileys' faces follow the clock: their colour only
    int score = 0;
};

constexpr SDL_GameControllerButton CoupsPad[] = {
    SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_DPAD_UP,   SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
};
constexpr Qt::Key CoupsClavier[] = {Qt::Key_Left, Qt::Key_Up,    Qt::Key_Left, Qt::Key_Up,
                                    Qt::Key_Up,   Qt::Key_Right, Qt::Key_Left, Qt::Key_Down};
static_assert(std::size(CoupsPad) == std::size(CoupsClavier));

class ManetteLikeClavier : public ManetteInPlay {
protected:
    Releve jouer(const std::function<void(int)>& coup) {
        Releve r;
        const auto& etat = fenetre->jeu().Etat();
        for (int i = 0; i < int(std::size(CoupsClavier)); ++i) {
            coup(i);
            r.pieces.push_back({etat.PieceX, etat.PieceY, etat.PieceSens});
        }
        // The fast drop lands the piece; the next one then waits above the well for good.
        EXPECT_TRUE(QTest::qWaitFor([&] { return etat.PieceY == 0; }, 10000));
        QTest::qWait(500); // any clearing and falling run to their end
        for (int x = 0; x < Grille::Colonnes; ++x)
            for (int y = 0; y < Grille::Lignes; ++y) {
                const CodeCase c = etat.Grille(x, y);
                r.plateau.push_back(EstSmiley(c) ? -Couleur(c) : c);
            }
        r.score = etat.Score;
        return r;
    }
};

TEST_F(ManetteLikeClavier, TheDpadMovesThePieceExactlyLikeTheArrows) {
    demarrerNiveau([&] { QTest::keyClick(fenetre.get(), Qt::Key_Left); });
    const Releve parClavier =
        jouer([&](int i) { QTest::keyClick(fenetre.get(), CoupsClavier[i]); });
    // The moves moved and turned the piece, and it landed.
    std::set<int> colonnes, sens;
    for (const auto& p : parClavier.pieces) colonnes.insert(p[0]), sens.insert(p[2]);
    EXPECT_GE(colonnes.size(), 2u);
    EXPECT_GE(sens.size(), 2u);

    // The same game (same seed) played with a pad.
    fenetre = std::make_unique<FenetreEssai>();
    fenetre->AppliquerSkin(SkinDefaut::instance().installe);
    montrer();
    brancher();
    demarrerNiveau([&] { taper(SDL_CONTROLLER_BUTTON_DPAD_LEFT); });
    const Releve parPad = jouer([&](int i) { taper(CoupsPad[i]); });

    EXPECT_EQ(parPad.pieces, parClavier.pieces);
    EXPECT_EQ(parPad.plateau, parClavier.plateau);
    EXPECT_EQ(parPad.score, parClavier.score);
}

TEST_F(ManetteInPlay, StartIsEnterBackIsF1AndTheKeyboardFiltersApply) {
    brancher();
    const auto& etat = fenetre->jeu().Etat();
    // A level opens paused without the menu: Start shows the menu, as Enter does.
    taper(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(etat.EnPause);
    EXPECT_TRUE(fenetre->panneau);
    taper(SDL_CONTROLLER_BUTTON_START); // and resumes from it
    EXPECT_FALSE(etat.EnPause);
    EXPECT_FALSE(fenetre->panneau);
    taper(SDL_CONTROLLER_BUTTON_START); // playing: pauses with the menu
    EXPECT_TRUE(etat.EnPause);
    EXPECT_TRUE(fenetre->panneau);
    taper(SDL_CONTROLLER_BUTTON_BACK); // F1 with the menu shown: resumes
    EXPECT_FALSE(etat.EnPause);
    EXPECT_FALSE(fenetre->panneau);
    taper(SDL_CONTROLLER_BUTTON_BACK); // F1 while playing: pause with the menu
    EXPECT_TRUE(etat.EnPause);
    EXPECT_TRUE(fenetre->panneau);

    // The pad's keys pass where the keyboard's pass: not while the window blocks its input...
    fenetre->entrees().Bloquer(true);
    taper(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(fenetre->panneau);
    fenetre->entrees().Bloquer(false);
    // ... nor while another window is active.
    QWidget autre;
    autre.show();
    autre.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&autre));
    taper(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(fenetre->panneau);
}

TEST_F(ManetteInPlay, AManettePluggedInMidGameWorksAtOnce) {
    const auto& etat = fenetre->jeu().Etat();
    demarrerNiveau([&] { QTest::keyClick(fenetre.get(), Qt::Key_Right); });
    // Nothing attached: the thread sleeps.
    EXPECT_TRUE(endormie());

    brancher();
    int x = etat.PieceX;
    taper(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(etat.PieceX, x + 1);
    stick(-30000); // the left stick moves too
    EXPECT_EQ(etat.PieceX, x);
    // Inside the dead zone: nothing.
    pad->axe(SDL_CONTROLLER_AXIS_LEFTX, 12000);
    QTest::qWait(200);
    pad->axe(SDL_CONTROLLER_AXIS_LEFTX, 0);
    EXPECT_EQ(etat.PieceX, x);

    // Unplugged: closed, and the thread sleeps again.
    pad->detacher();
    ASSERT_TRUE(QTest::qWaitFor([&] { return manette->manettesOuvertes() == 0; }, 5000));
    EXPECT_TRUE(endormie());

    // Another one plugged in works at once.
    brancher();
    taper(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(etat.PieceX, x - 1);
}

TEST_F(ManetteInPlay, AVirtualManetteAtRestIsReadLessOften) {
    brancher();
    // Untouched for longer than the active spell: read at the resting pace (a busy machine
    // only makes the turns fewer).
    QTest::qWait(Manette::DureeActiviteMs + 300);
    const std::uint64_t avant = manette->tours();
    QTest::qWait(1000);
    EXPECT_LE(manette->tours() - avant, std::uint64_t(1000 / Manette::PeriodeReposMs + 5));
    // ... and a press still gets through.
    taper(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(fenetre->panneau);
}

// The game's own repeat delay: measured on the thread that sends the keys.
class RepeatInPlay : public ManetteInPlay {
protected:
    std::chrono::milliseconds premierDelai() const override { return 200ms; }
};

TEST_F(RepeatInPlay, AHeldButtonRepeatsLikeAKey) {
    brancher();
    std::mutex verrou;
    std::vector<std::chrono::steady_clock::time_point> instants;
    std::vector<bool> repetitions;
    QObject::connect(
        manette.get(), &Manette::touche, manette.get(),
        [&](int cle, bool repetition) {
            std::lock_guard garde(verrou);
            if (cle != Qt::Key_Down) return;
            instants.push_back(std::chrono::steady_clock::now());
            repetitions.push_back(repetition);
        },
        Qt::DirectConnection);
    const auto nombre = [&] {
        std::lock_guard garde(verrou);
        return instants.size();
    };
    pad->bouton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return nombre() >= 5; }, 10000)) << nombre();
    pad->bouton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return manette->tenues() == 0; }, 5000));
    const std::size_t aLaFin = nombre();
    QTest::qWait(400);
    EXPECT_EQ(nombre(), aLaFin) << "the key went on repeating once released";

    std::lock_guard garde(verrou);
    std::vector<bool> attendues(aLaFin, true);
    attendues[0] = false; // the press, then its repeats
    EXPECT_EQ(repetitions, attendues);
    // No repeat comes early: the first after 200 ms, then one each 60 ms at the soonest.
    using std::chrono::milliseconds;
    for (std::size_t i = 1; i < instants.size(); ++i) {
        const auto depuisPression = instants[i] - instants[0];
        EXPECT_GE(depuisPression, milliseconds(200 + 60 * (int(i) - 1)) - 5ms) << "repeat " << i;
    }
    // The keys reached the window: the piece fell by them.
    EXPECT_GT(recues, 0);
}

} // namespace
