// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Gamepad keys, the stick's dead zone and the auto-repeat of held directions.
#include "display/manette/CommandesManette.h"

#include <cstdlib>
#include <Qt>

namespace joyfall {

namespace {

constexpr TouchesManette Directions =
    ManetteGauche | ManetteDroite | ManetteRotation | ManetteDescente;

} // namespace

int CleQt(ToucheManette touche) {
    switch (touche) {
    case ManetteGauche:
        return Qt::Key_Left;
    case ManetteDroite:
        return Qt::Key_Right;
    case ManetteRotation:
        return Qt::Key_Up;
    case ManetteDescente:
        return Qt::Key_Down;
    case ManetteEntree:
        return Qt::Key_Return;
    case ManetteAide:
        return Qt::Key_F1;
    }
    return 0;
}

DirectionStick DirectionDuStick(int x, int y, DirectionStick avant) {
    const int ax = std::abs(x), ay = std::abs(y);
    // The direction already held stays while it is still past the lower threshold and the
    // other axis has not taken over.
    int le = 0, autre = 0;
    switch (avant) {
    case DirectionStick::Gauche:
        le = -x, autre = ay;
        break;
    case DirectionStick::Droite:
        le = x, autre = ay;
        break;
    case DirectionStick::Haut:
        le = -y, autre = ax;
        break;
    case DirectionStick::Bas:
        le = y, autre = ax;
        break;
    case DirectionStick::Aucune:
        break;
    }
    if (avant != DirectionStick::Aucune && le >= SeuilStickRelache && le >= autre) return avant;
    if (ax < SeuilStickEnfonce && ay < SeuilStickEnfonce) return DirectionStick::Aucune;
    if (ax >= ay) return x < 0 ? DirectionStick::Gauche : DirectionStick::Droite;
    return y < 0 ? DirectionStick::Haut : DirectionStick::Bas; // SDL's y grows downwards
}

TouchesManette ToucheDuStick(DirectionStick direction) {
    switch (direction) {
    case DirectionStick::Gauche:
        return ManetteGauche;
    case DirectionStick::Droite:
        return ManetteDroite;
    case DirectionStick::Haut:
        return ManetteRotation;
    case DirectionStick::Bas:
        return ManetteDescente;
    case DirectionStick::Aucune:
        break;
    }
    return 0;
}

void RepetitionManette::DefinirTenues(TouchesManette tenues, Instant maintenant,
                                      std::vector<int>& envoyer) {
    const TouchesManette nouvelles = tenues & ~tenues_;
    tenues_ = tenues;
    if (repetee_ && !(tenues & repetee_)) repetee_ = 0;
    for (TouchesManette bit = 1; bit && bit <= ManetteAide; bit = TouchesManette(bit << 1)) {
        if (!(nouvelles & bit)) continue;
        envoyer.push_back(CleQt(ToucheManette(bit)));
        if (bit & Directions) {
            repetee_ = bit;
            echeance_ = maintenant + premierDelai_;
        }
    }
}

void RepetitionManette::Avancer(Instant maintenant, std::vector<int>& envoyer) {
    if (!repetee_ || maintenant < echeance_) return;
    envoyer.push_back(CleQt(ToucheManette(repetee_)));
    // After a stall (a busy machine), one repeat and the pace again: no burst of moves.
    echeance_ += periode_;
    if (echeance_ <= maintenant) echeance_ = maintenant + periode_;
}

std::optional<RepetitionManette::Instant> RepetitionManette::ProchaineRepetition() const {
    if (!repetee_) return std::nullopt;
    return echeance_;
}

} // namespace joyfall
