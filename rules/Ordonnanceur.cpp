// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules' timer scheduler: countdowns, restarts and firing in time order.
#include "rules/Ordonnanceur.h"

#include <algorithm>

namespace joyfall {

void Ordonnanceur::Activer(Minuterie m) {
    Etat& e = t(m);
    if (e.actif) return;
    e.actif = true;
    e.echeance = maintenant_ + e.intervalle;
    // Kept in step with the due time even while frozen, because Degeler rebuilds the due time from
    // this value alone.
    e.restant = e.intervalle;
}

void Ordonnanceur::Arreter(Minuterie m) {
    Etat& e = t(m);
    e.actif = false;
    e.echeance = Jamais;
}

void Ordonnanceur::DefinirIntervalle(Minuterie m, int ms) {
    Etat& e = t(m);
    if (e.intervalle == ms) return;
    e.intervalle = ms;
    if (e.actif) {
        e.echeance = maintenant_ + ms;
        e.restant = ms;
    }
}

void Ordonnanceur::Geler(Minuterie m) {
    Etat& e = t(m);
    if (e.gele) return;
    e.gele = true;
    // A tick already overdue leaves 0, not a negative rest, so after thawing it is due at once
    // rather than in the past.
    if (e.actif) e.restant = std::max<std::int64_t>(0, e.echeance - maintenant_);
}

void Ordonnanceur::Degeler(Minuterie m) {
    Etat& e = t(m);
    if (!e.gele) return;
    e.gele = false;
    if (e.actif) e.echeance = maintenant_ + e.restant;
}

// A due time still ahead is returned as is, and so is that of a stopped timer or one without a
// positive interval, which also keeps the division from a zero divisor. Otherwise whole intervals
// are added until the result is strictly after now: due 1000, interval 1000, now 3500 gives 4000,
// and now 3000 gives 4000 too.
std::int64_t Ordonnanceur::EnPhase(const Etat& e) const {
    if (e.intervalle <= 0 || e.echeance == Jamais || e.echeance > maintenant_) return e.echeance;
    return e.echeance + ((maintenant_ - e.echeance) / e.intervalle + 1) * e.intervalle;
}

void Ordonnanceur::DegelerEnPhase(Minuterie m) {
    Etat& e = t(m);
    if (!e.gele) return;
    e.gele = false;
    // Freezing kept the due time; the ticks missed meanwhile are dropped.
    if (e.actif) e.echeance = EnPhase(e);
}

void Ordonnanceur::OublierRetard(Minuterie m, std::int64_t instant) {
    Etat& e = t(m);
    if (!Peut(e) || e.echeance >= instant - e.intervalle) return;
    // Whole intervals only, so the cadence is kept: due 250, interval 100, instant 1000 moves to
    // 950, which still fires.
    e.echeance += (instant - e.echeance) / e.intervalle * e.intervalle;
}

Ordonnanceur::Releve Ordonnanceur::Relever(Minuterie m) const {
    const Etat& e = t(m);
    if (!e.actif) return {false, e.intervalle, Jamais};
    return {true, e.intervalle, e.gele ? EnPhase(e) : e.echeance};
}

void Ordonnanceur::Restituer(Minuterie m, const Releve& r) {
    Etat& e = t(m);
    // Also clears the frozen and running marks, which a Releve does not carry.
    e = Etat{};
    e.actif = r.actif;
    e.intervalle = r.intervalle;
    e.echeance = r.actif ? r.echeance : Jamais;
    e.restant = r.intervalle;
}

void Ordonnanceur::ArreterTout() {
    for (Etat& e : timers_) {
        e.actif = false;
        e.echeance = Jamais;
    }
}

void Ordonnanceur::DefinirMaintenant(std::int64_t ms) {
    maintenant_ = std::max(maintenant_, ms);
}

std::int64_t Ordonnanceur::Echeance(Minuterie m) const {
    const Etat& e = t(m);
    // Unlike Peut, this ignores enCours: a timer whose handler is running still reports its next
    // tick.
    return e.actif && e.intervalle > 0 && !e.gele ? e.echeance : Jamais;
}

std::int64_t Ordonnanceur::ProchaineEcheance() const {
    std::int64_t p = Jamais;
    for (const Etat& e : timers_)
        if (Peut(e)) p = std::min(p, e.echeance);
    return p;
}

void Ordonnanceur::Declencher(int i, std::int64_t instant) {
    Etat& e = timers_[i];
    // Time may already be past `instant`; the next countdown then starts from the later time. Due
    // 100, now 130, interval 50 gives 180, not 150.
    DefinirMaintenant(instant);
    // The next tick is counted before the handler runs, so that whatever the handler does to
    // its own timer (stop it, change its interval) has the last word.
    e.echeance = maintenant_ + e.intervalle;
    // Makes Peut refuse this timer if the handler drives the scheduler again.
    e.enCours = true;
    recepteur_.Tick(static_cast<Minuterie>(i));
    timers_[i].enCours = false;
}

bool Ordonnanceur::AvancerUn(std::int64_t limite) {
    int choisi = -1;
    for (int i = 0; i < NombreMinuteries; ++i) {
        const Etat& e = timers_[i];
        if (Peut(e) && e.echeance <= limite &&
            (choisi < 0 || e.echeance < timers_[choisi].echeance))
            choisi = i;
    }
    if (choisi < 0) return false;
    Declencher(choisi, timers_[choisi].echeance);
    return true;
}

void Ordonnanceur::Avancer(std::int64_t ms) {
    // The earliest tick is chosen afresh each round, so timers that a handler starts, stops or
    // changes are taken into account.
    while (AvancerUn(ms)) {
    }
    DefinirMaintenant(ms);
}

} // namespace joyfall
