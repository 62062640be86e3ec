// A host for headless play: a virtual clock, timed key presses, and a record of what was shown.
#include "rules/testing/HoteTest.h"

#include <algorithm>

namespace joyfall {

void HoteTest::ProgrammerTouche(std::int64_t t, int touche, Modificateurs m) {
    const auto pos = std::upper_bound(touches_.begin(), touches_.end(), t,
                                      [](std::int64_t v, const Touche& k) { return v < k.t; });
    touches_.insert(pos, Touche{t, touche, m});
}

void HoteTest::CourirJusqua(std::int64_t t) {
    Ordonnanceur& o = jeu_->Minuteries();
    for (;;) {
        const std::int64_t tMinuterie = o.ProchaineEcheance();
        const std::int64_t tTouche = touches_.empty() ? Ordonnanceur::Jamais : touches_.front().t;
        // The agent plays between events, never from inside a Delay.
        const std::int64_t tAgent =
            agent_ && profondeur_ == 0 ? agent_->ProchainInstant() : Ordonnanceur::Jamais;
        const std::int64_t suivant = std::min({tMinuterie, tTouche, tAgent});
        if (suivant > t) break;
        // At equal times: timers first, then keys, then the agent.
        if (tMinuterie == suivant) {
            o.AvancerUn(suivant);
        } else if (tTouche == suivant) {
            const Touche k = touches_.front();
            touches_.pop_front();
            o.DefinirMaintenant(k.t);
            jeu_->FormKeyDown(k.touche, k.m);
        } else {
            o.DefinirMaintenant(tAgent);
            agent_->Agir(*this, *jeu_);
        }
        if (profondeur_ == 0 && ApresEvenement) ApresEvenement();
    }
    o.DefinirMaintenant(t);
}

void HoteTest::Delay(int ms) {
    if (journal) delais.push_back(ms);
    ++profondeur_;
    CourirJusqua(Maintenant() + ms);
    --profondeur_;
}

} // namespace joyfall
