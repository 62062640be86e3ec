// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The replay driver: recorded inputs and answers fed to a game of its own, and the check.
#include "rules/Relecture.h"

#include <algorithm>
#include <utility>

namespace joyfall {

Relecture::HoteRelecture::HoteRelecture(Relecture& r, Sorties s) : r_(r), s_(s) {
    for (int q = 0; q < NombreQuestions; ++q)
        questions_[static_cast<std::size_t>(q)].valeur = ReponseInitiale(static_cast<Question>(q));
    for (const ReponsePartie& c : r.enreg_.reponses)
        questions_[static_cast<std::size_t>(c.question)].changements.push_back(c);
}

std::int64_t Relecture::HoteRelecture::Reponse(Question q) const {
    Suivi& s = questions_[static_cast<std::size_t>(q)];
    const std::uint32_t rang = s.rang++;
    while (s.suivant < s.changements.size() && s.changements[s.suivant].rang <= rang)
        s.valeur = s.changements[s.suivant++].valeur;
    return s.valeur;
}

void Relecture::HoteRelecture::PartieTerminee() {
    if (s_.panneaux) s_.panneaux->PartieTerminee();
    r_.Conclure(FinPartie::Maniere::Perdue);
}

void Relecture::HoteRelecture::SauvegardeEndommagee() {
    // The recorded saved game does not read: no game to replay.
    r_.Conclure(FinPartie::Maniere::Interrompue);
}

Relecture::Relecture(Enregistrement enregistrement, Sorties sorties)
    : enreg_(std::move(enregistrement)), hote_(*this, sorties), alea_(enreg_.depart.alea),
      jeu_(hote_, alea_) {
    jeu_.EtatModifiable() = enreg_.depart.etat;
    Ordonnanceur& o = jeu_.Minuteries();
    for (int i = 0; i < NombreMinuteries; ++i) {
        const auto m = static_cast<Minuterie>(i);
        Ordonnanceur::Releve r = enreg_.depart.minuteries[static_cast<std::size_t>(i)];
        // The display's timers change nothing the rules look at; saves are not replayed.
        if (m == Minuterie::Sauvegarde ||
            (!sorties.animations && m != Minuterie::Jeu && m != Minuterie::Effacement &&
             m != Minuterie::Descente && m != Minuterie::Chrono))
            r.actif = false;
        o.Restituer(m, r);
    }
}

bool Relecture::Pas(std::int64_t limiteTicks, std::int64_t limiteEntrees) {
    if (Arret()) return false;
    Ordonnanceur& o = jeu_.Minuteries();
    const std::int64_t tTick = o.ProchaineEcheance();
    const std::int64_t tEntree = prochaine_ < enreg_.entrees.size()
                                     ? enreg_.entrees[prochaine_].instant
                                     : Ordonnanceur::Jamais;
    const bool tick = tTick <= limiteTicks;
    const bool entree = tEntree < limiteEntrees;
    if (tick && (!entree || tTick <= tEntree)) return o.AvancerUn(tTick);
    if (!entree) return false;
    o.DefinirMaintenant(tEntree);
    Appliquer(enreg_.entrees[prochaine_++]);
    return true;
}

void Relecture::Appliquer(const EntreePartie& e) {
    using T = EntreePartie::Type;
    switch (e.type) {
    case T::InitJeu:
        jeu_.InitJeu(e.a != 0, e.b, e.c);
        break;
    case T::Touche:
        jeu_.FormKeyDown(e.a, static_cast<Modificateurs>(e.b));
        break;
    case T::BasculerMenu:
        jeu_.BasculerMenu();
        break;
    case T::PauseActiver:
        jeu_.PauseActiver(e.a != 0);
        break;
    case T::PauseDesactiver:
        jeu_.PauseDesactiver();
        break;
    case T::MeilleurScore:
        jeu_.DefinirMeilleurScore(e.a);
        break;
    }
}

void Relecture::AvancerJusqua(std::int64_t instant) {
    const std::int64_t limite = std::min(instant, Duree());
    cible_ = std::max(cible_, limite);
    // From a window's events handled inside a wait: the wait goes on from there.
    if (attentes_ > 0) return;
    while (Pas(limite, limite + 1)) {
    }
    if (Arret()) return;
    jeu_.Minuteries().DefinirMaintenant(limite);
    // Every input played and every tick up to the end fired: the recording ends here.
    if (limite == Duree() && prochaine_ == enreg_.entrees.size())
        Conclure(FinPartie::Maniere::Interrompue);
}

void Relecture::Attendre(int ms) {
    // As the window's Delay: exactly `ms` of the rules' time (at least 1), the inputs made during
    // it before its end, the ticks due by its end.
    Ordonnanceur& o = jeu_.Minuteries();
    const std::int64_t fin = std::min(o.Maintenant() + std::max(ms, 1), Duree());
    const std::int64_t finEnglobante = std::exchange(finAttente_, fin);
    ++attentes_;
    for (;;) {
        const std::int64_t limite = attendre ? std::min(fin, cible_) : fin;
        while (Pas(limite, std::min(fin, limite + 1))) {
        }
        if (Arret() || limite >= fin || !attendre) break;
        attendre();
    }
    --attentes_;
    finAttente_ = finEnglobante;
    if (!Arret()) o.DefinirMaintenant(fin);
}

std::int64_t Relecture::ProchainEvenement() const {
    std::int64_t t = std::min(jeu_.Minuteries().ProchaineEcheance(), Duree());
    if (prochaine_ < enreg_.entrees.size()) t = std::min(t, enreg_.entrees[prochaine_].instant);
    if (attentes_ > 0) t = std::min(t, finAttente_);
    return t;
}

void Relecture::Conclure(FinPartie::Maniere maniere) {
    if (finie_) return;
    finie_ = true;
    etatFinal_ = Relever(jeu_, 0);
    finAtteinte_.maniere = maniere;
    finAtteinte_.instant = Maintenant();
    finAtteinte_.score = etatFinal_.etat.Score;
    finAtteinte_.niveau = etatFinal_.etat.Niveau;
    finAtteinte_.chrono = etatFinal_.etat.Chrono;
    finAtteinte_.empreinte = Empreinte(etatFinal_);
}

Verification VerifierEnregistrement(const Enregistrement& enregistrement) {
    Verification v;
    v.revendiquee = enregistrement.fin;
    v.memesRegles = enregistrement.versionRegles == VersionRegles;
    if (!v.memesRegles) return v;
    Relecture r(enregistrement);
    r.CourirJusquaLaFin();
    v.obtenue = r.FinAtteinte();
    // Always reached: every input lies within the recording's time.
    return v;
}

} // namespace joyfall
