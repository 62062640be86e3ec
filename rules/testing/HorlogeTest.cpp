// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The waiting port on a virtual clock.
#include "rules/testing/HorlogeTest.h"

#include <algorithm>

namespace joyfall {

void HorlogeTest::ProgrammerTouche(std::int64_t t, int touche, Modificateurs m) {
    const auto pos = std::upper_bound(touches_.begin(), touches_.end(), t,
                                      [](std::int64_t v, const Touche& k) { return v < k.t; });
    touches_.insert(pos, Touche{t, touche, m});
}

void HorlogeTest::CourirJusqua(std::int64_t t) {
    Courir(t, t);
}

void HorlogeTest::Courir(std::int64_t t, std::int64_t tTouches) {
    Ordonnanceur& o = jeu_->Minuteries();
    for (;;) {
        const std::int64_t tMinuterie = o.ProchaineEcheance();
        std::int64_t tTouche = touches_.empty() ? Ordonnanceur::Jamais : touches_.front().t;
        if (tTouche > tTouches) tTouche = Ordonnanceur::Jamais;
        const std::int64_t tAction = profondeur_ == 0 ? ProchaineAction() : Ordonnanceur::Jamais;
        const std::int64_t suivant = std::min({tMinuterie, tTouche, tAction});
        if (suivant > t) break;
        // At equal times: timers first, then keys, then the other actor.
        if (tMinuterie == suivant) {
            o.AvancerUn(suivant);
        } else if (tTouche == suivant) {
            const Touche k = touches_.front();
            touches_.pop_front();
            o.DefinirMaintenant(k.t);
            jeu_->FormKeyDown(k.touche, k.m);
        } else {
            o.DefinirMaintenant(tAction);
            Agir();
        }
        if (profondeur_ == 0 && ApresEvenement) ApresEvenement();
    }
    o.DefinirMaintenant(t);
}

void HorlogeTest::Delay(int ms) {
    if (journal) delais.push_back(ms);
    // As the window waits: exactly `ms` (at least 1) of the rules' time; a key pressed meanwhile
    // is taken before the end, one pressed at the very end after the wait.
    const std::int64_t fin = Maintenant() + std::max(ms, 1);
    ++profondeur_;
    Courir(fin, fin - 1);
    --profondeur_;
}

} // namespace joyfall
