// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Kills the game and the store's writers at random moments around their writes.
// The store is always whole, either as it was or as it was being written, and the next start
// works.
#include "rules/Sauvegarde.h"
#include "rules/testing/HoteTest.h"
#include "rules/testing/Invariants.h"
#include "shell/store/MagasinReglages.h"
#include "skin/FichierIni.h"
#include "tests/hardening/Processus.h"

#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>

namespace joyfall {
namespace {

using namespace test;

// JOYFALL_KILLS: kills per test (40 unless told).
int Tueries() {
    const char* v = std::getenv("JOYFALL_KILLS");
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : 40;
}

std::uint64_t Graine() {
    const std::uint64_t g = std::random_device{}();
    std::printf("seed %llu\n", static_cast<unsigned long long>(g));
    return g;
}

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The saved game as the next start restores it: empty text when it restores a legal game.
std::string Restaurer(const std::string& code) {
    const Restauration r = RestaurerSauvegarde(code, 1);
    return r.endommagee ? "the saved game reads as damaged" : r.invariants;
}

// The plain saved game with every smiley's face left out: the animation changes faces while the
// game stays paused, and nothing else.
std::string SansVisages(std::string clair) {
    for (std::size_t i = 0; i + 3 <= 600 && i + 3 <= clair.size(); i += 3)
        if (clair[i] == '-') clair[i + 2] = '*';
    return clair;
}

// What start-up reads from these bytes, through the store's own reading.
ReglagesDemarrage Lire(const std::string& octets, const fs::path& brouillon) {
    fs::create_directories(brouillon);
    EcrireFichier(brouillon / "Joyfall2.ini", octets);
    return Reglages::lireDemarrage(
        MagasinReglages::ouvrir(QStringLiteral("Joyfall2.ini"), Q(brouillon.string())));
}

ino_t Inode(const fs::path& f) {
    struct stat s {};
    return ::stat(f.c_str(), &s) == 0 ? s.st_ino : 0;
}

// What a kill left in the store: 0 the store as it was, i the i-th of the stores the run may
// have written by then, -1 a torn store that is none of them.
int Classer(const std::string& apres, const std::string& avant,
            const std::vector<std::string>& nouveaux) {
    if (apres == avant) return 0;
    for (std::size_t i = 0; i < nouveaux.size(); ++i)
        if (apres == nouveaux[i]) return static_cast<int>(i) + 1;
    return -1;
}

int Temporaires(const fs::path& dossier) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dossier))
        n += e.path().filename().string().rfind("Joyfall2.ini.", 0) == 0;
    return n;
}

TEST(Kills, KilledAroundTheShutDownWritesTheStoreIsOldOrNewAndTheNextStartWorks) {
    DossierTemporaire tmp;
    const Environnement env(tmp.racine());
    const auto variables = env.variables();
    const fs::path erreurs = tmp.racine() / "stderr";
    std::mt19937_64 hasard(Graine());

    // A first run makes the store, the default skin and a saved game; its shut-down time sets
    // the range of the kills.
    std::chrono::microseconds arret{}, premiereEcriture{}, derniereEcriture{};
    {
        Processus p(JOYFALL2, {}, variables, erreurs);
        ASSERT_TRUE(p.attendreRepos(60s)) << "the first start did not settle\n"
                                          << LireFichier(erreurs);
        // Each save replaces the file: a new inode marks the moment of a write.
        const auto t0 = std::chrono::steady_clock::now();
        const auto depuis = [&t0] {
            return std::chrono::duration_cast<std::chrono::microseconds>(
                std::chrono::steady_clock::now() - t0);
        };
        ino_t inode = Inode(env.magasin());
        p.signal(SIGTERM);
        while (!p.termine() && depuis() < 60s) {
            if (const ino_t i = Inode(env.magasin()); i != inode) {
                inode = i;
                if (premiereEcriture.count() == 0) premiereEcriture = depuis();
                derniereEcriture = depuis();
            }
            std::this_thread::sleep_for(100us);
        }
        arret = depuis();
        ASSERT_TRUE(p.sortiNormalement()) << Processus::Decrire(p.statut());
    }
    ASSERT_FALSE(Lire(LireFichier(env.magasin()), tmp.racine() / "b").fichierSkin.isEmpty());
    // One kill in six right behind the SIGTERM, before the game can have written anything (the
    // first run is slower than the next ones, so its write times only place the others); of the
    // rest, a third anywhere in the shut-down and a little after, the others close around the
    // writes.
    const auto fenetre = std::max<std::chrono::microseconds>(2 * arret, 20ms);
    const auto autourDebut = std::max<std::chrono::microseconds>(premiereEcriture - 3ms, {});
    const auto autour = derniereEcriture + 3ms - autourDebut;
    const auto delai = [&](int i) -> std::chrono::microseconds {
        if (i % 6 == 0) return {};
        return hasard() % 3 == 0
                   ? std::chrono::microseconds(hasard() % fenetre.count())
                   : autourDebut + std::chrono::microseconds(hasard() % autour.count());
    };

    int comptes[3] = {}; // store untouched, saved game written, both batches written
    int sortis = 0;
    const int n = Tueries();
    for (int i = 0; i < n; ++i) {
        // What the last session left, varied so that the shut-down has something new to write.
        FichierIni doc =
            FichierIni::depuisOctets(QByteArray::fromStdString(LireFichier(env.magasin())));
        switch (hasard() % 4) {
        case 0:
            doc.effacerSection(Reglages::SectionSauvegarde);
            break;
        case 1:
            doc.ecrireTexte(Reglages::SectionConfiguration, Reglages::CleLangue,
                            QString::number(int(hasard() % 11) - 2));
            break;
        case 2:
            doc.ecrireTexte(Reglages::SectionConfiguration, Reglages::CleSon,
                            QString::number(int(hasard() % 3) * 3));
            break;
        default:
            break;
        }
        const std::string avant = doc.versOctets().toStdString();
        EcrireFichier(env.magasin(), avant);
        const ReglagesDemarrage lu = Lire(avant, tmp.racine() / "b");
        const QString partieAvant =
            doc.lireTexteComplet(Reglages::SectionSauvegarde, Reglages::CleSauvegarde, {});

        Processus p(JOYFALL2, {}, variables, erreurs);
        ASSERT_TRUE(p.attendreRepos(60s))
            << "start " << i << " did not settle ("
            << (p.termine() ? Processus::Decrire(p.statut()) : "running") << ")\n"
            << LireFichier(erreurs);
        // A start only reads; the damaged-game path would have erased the saved game.
        ASSERT_EQ(LireFichier(env.magasin()), avant) << "start " << i << " changed the store";

        p.signal(SIGTERM);
        if (const auto d = delai(i); d.count() > 0) std::this_thread::sleep_for(d);
        if (p.termine()) {
            ++sortis;
            EXPECT_TRUE(p.sortiNormalement()) << Processus::Decrire(p.statut());
        }
        p.signal(SIGKILL);
        p.attendre();

        // The old store, exactly the first batch (record, saved game), or both batches.
        const std::string apres = LireFichier(env.magasin());
        const FichierIni lu2 = FichierIni::depuisOctets(QByteArray::fromStdString(apres));
        const QString partie =
            lu2.lireTexteComplet(Reglages::SectionSauvegarde, Reglages::CleSauvegarde, {});
        ASSERT_EQ(Restaurer(partie.toStdString()), "") << "kill " << i << ":\n" << apres;
        // Paused from its start and left alone, a restored game is saved as it was read.
        if (!partieAvant.isEmpty()) {
            ASSERT_EQ(SansVisages(Decoder_v16(partie.toStdString())),
                      SansVisages(Decoder_v16(partieAvant.toStdString())))
                << "kill " << i;
        }
        FichierIni un = doc;
        un.ecrireTexte(Reglages::SectionSauvegarde, Reglages::CleSauvegarde, partie);
        FichierIni deux = un;
        const int langue = lu.langue >= 1 && lu.langue <= 7 ? lu.langue : 1;
        deux.ecrireTexte(Reglages::SectionConfiguration, Reglages::CleLangue,
                         QString::number(langue));
        deux.ecrireTexte(Reglages::SectionConfiguration, Reglages::CleSon,
                         lu.son ? QStringLiteral("1") : QStringLiteral("0"));
        const int quoi =
            Classer(apres, avant, {un.versOctets().toStdString(), deux.versOctets().toStdString()});
        ASSERT_NE(quoi, -1) << "kill " << i << " left a store that is neither old nor new:\n"
                            << apres;
        ++comptes[quoi];
    }

    // The last store starts too, and a normal shut-down still works.
    Processus p(JOYFALL2, {}, variables, erreurs);
    ASSERT_TRUE(p.attendreRepos(60s)) << LireFichier(erreurs);
    p.signal(SIGTERM);
    ASSERT_TRUE(p.attendrePendant(60s));
    EXPECT_TRUE(p.sortiNormalement()) << Processus::Decrire(p.statut());

    const int restes = Temporaires(env.magasin().parent_path());
    std::printf("%d kills up to %lld us after SIGTERM (writes at %lld..%lld us, exit at %lld us): "
                "store untouched %d, saved game written %d, both batches written %d; %d ended "
                "on their own; %d temporary files left\n",
                n, static_cast<long long>(fenetre.count()),
                static_cast<long long>(premiereEcriture.count()),
                static_cast<long long>(derniereEcriture.count()),
                static_cast<long long>(arret.count()), comptes[0], comptes[1], comptes[2], sortis,
                restes);
    RecordProperty("kills", n);
    // Kills must land on every side of the writes for the test to mean anything.
    EXPECT_GT(comptes[0], 0);
    EXPECT_GT(comptes[1] + comptes[2], 0);
}

TEST(Kills, KilledWhileRecordAndSkinAreWrittenTheStoreIsOldOrNew) {
    DossierTemporaire tmp;
    const Environnement env(tmp.racine());
    const fs::path dossier = env.magasin().parent_path();
    const fs::path erreurs = tmp.racine() / "stderr";
    std::mt19937_64 hasard(Graine());
    fs::create_directories(dossier);
    EcrireFichier(env.magasin(), "[Configuration]\nLanguage=3\nSound=0\n\n[Skin]\nFileName=/skins/"
                                 "0.bmp\n\n[Record]\nName=Joueur 0\nScore v1.7+=0\n\n[Sauvegarde "
                                 "v1.7+]\nSauvegarde=" +
                                     Coder_v16("une partie") + "\n");

    int comptes[3] = {}; // store untouched, record written, record and skin written
    const int n = Tueries();
    for (int i = 0; i < n; ++i) {
        const std::string avant = LireFichier(env.magasin());
        const long premier = 1000L * (i + 1);
        Processus p(PILOTE, {dossier.string(), std::to_string(premier)}, env.variables(), erreurs);
        std::this_thread::sleep_for(std::chrono::microseconds(hasard() % 150000));
        ASSERT_FALSE(p.termine()) << "the writer stopped: " << LireFichier(erreurs);
        p.signal(SIGKILL);
        p.attendre();

        // The old store, or record k written and then skin k: the skin is k, or still the one
        // before.
        const std::string apres = LireFichier(env.magasin());
        const int k = FichierIni::depuisOctets(QByteArray::fromStdString(apres))
                          .lireEntier(Reglages::SectionRecord, Reglages::CleRecordScore, -1);
        const FichierIni ancien = FichierIni::depuisOctets(QByteArray::fromStdString(avant));
        const QString precedent =
            k == premier
                ? ancien.lireTexteComplet(Reglages::SectionSkin, Reglages::CleFichierSkin, {})
                : QStringLiteral("/skins/%1.bmp").arg(k - 1);
        const auto ecrit = [&](const QString& skin) {
            FichierIni attendu = ancien;
            attendu.ecrireTexte(Reglages::SectionRecord, Reglages::CleRecordNom,
                                QStringLiteral("Joueur %1").arg(k));
            attendu.ecrireTexte(Reglages::SectionRecord, Reglages::CleRecordScore,
                                QString::number(k));
            attendu.ecrireTexte(Reglages::SectionSkin, Reglages::CleFichierSkin, skin);
            return attendu.versOctets().toStdString();
        };
        const int quoi = Classer(apres, avant,
                                 {ecrit(precedent), ecrit(QStringLiteral("/skins/%1.bmp").arg(k))});
        ASSERT_NE(quoi, -1) << "kill " << i << " tore the store:\n" << apres;
        if (quoi != 0) {
            ASSERT_GE(k, premier) << apres;
        }
        ++comptes[quoi];
    }
    std::printf("%d kills of the record and skin writer: store untouched %d, record written %d, "
                "record and skin written %d; %d temporary files left\n",
                n, comptes[0], comptes[1], comptes[2], Temporaires(dossier));
    RecordProperty("kills", n);
    EXPECT_GT(comptes[1] + comptes[2], 0);
}

} // namespace
} // namespace joyfall
