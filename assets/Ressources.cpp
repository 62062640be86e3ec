// Registration of the embedded assets and the lookups of Ressources.h.
#include "Ressources.h"

#include <mutex>
#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE must be expanded outside any namespace.
static void enregistrerRessourcesJoyfall() {
    Q_INIT_RESOURCE(joyfall_assets);
}

namespace joyfall {

void initialiserRessources() {
    static std::once_flag fait;
    std::call_once(fait, enregistrerRessourcesJoyfall);
}

namespace ressources {

const char* cheminSon(std::string_view nom) {
    for (std::size_t i = 0; i < NomsSons.size(); ++i) {
        if (NomsSons[i] == nom) return Sons[i];
    }
    return nullptr;
}

const char* cheminDrapeau(int langue, bool gris) {
    if (langue < 1 || langue > static_cast<int>(Drapeaux.size())) return nullptr;
    return (gris ? DrapeauxGris : Drapeaux)[langue - 1];
}

} // namespace ressources
} // namespace joyfall
