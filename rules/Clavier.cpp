// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard: filters, command keys, Enter, resume on any key, moves and fast drop.
#include "rules/Jeu.h"

namespace joyfall {

bool Jeu::FormKeyDown(int touche, Modificateurs modificateurs) {
    if (termine_) return false;
    EntreeHote(EntreePartie::Type::Touche, touche, static_cast<std::int32_t>(modificateurs));
    DansRegles regles(*this);
    EtatJeu& e = etat_;

    // A lost game with the record panel open: keys go to the name box, except the panic key.
    if (e.PartiePerdue && SaisieRecordVisible() && touche != VK_ESCAPE) return false;
    // One modifier alone leaves the key to the system (Alt+F4 closes the window); two or more,
    // or a modifier with a mouse button, are not filtered.
    if (modificateurs == ModShift || modificateurs == ModAlt || modificateurs == ModCtrl)
        return false;
    if (touche == VK_NUMLOCK || touche == VK_SCROLL || touche == VK_CAPITAL) return false;

    if (touche == VK_ESCAPE || (touche >= VK_F1 && touche <= VK_F7)) {
        RappelHote([&] { hote_.panneaux.Commande(touche); });
        return true;
    }
    if (touche == VK_RETURN) {
        if (e.EnPause && MenuVisible())
            PauseDesactiver();
        else
            PauseActiver(true);
        return true;
    }
    // A level opens paused without the menu: any key starts it, and does nothing more.
    if (e.EnPause && !MenuVisible()) {
        PauseDesactiver();
        return true;
    }

    if (!ordo_.Actif(Minuterie::Jeu) || e.PieceY < 1) return true;
    switch (touche) {
    case VK_LEFT:
    case VK_NUMPAD4:
        Mouvement('G');
        ordo_.DefinirIntervalle(Minuterie::Jeu, e.IntervalleChute);
        break;
    case VK_RIGHT:
    case VK_NUMPAD6:
        Mouvement('D');
        ordo_.DefinirIntervalle(Minuterie::Jeu, e.IntervalleChute);
        break;
    case VK_UP:
    case VK_NUMPAD8:
    case VK_NUMPAD5:
        Mouvement('H');
        ordo_.DefinirIntervalle(Minuterie::Jeu, e.IntervalleChute);
        break;
    case VK_DOWN:
    case VK_NUMPAD2:
        // Fast drop; the countdown restarts only when the interval actually changes.
        Mouvement('B');
        ordo_.DefinirIntervalle(Minuterie::Jeu, IntervalleChuteRapide);
        break;
    default:
        break;
    }
    return true;
}

} // namespace joyfall
