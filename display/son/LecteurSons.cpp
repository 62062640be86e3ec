// Sound cues played through SDL2_mixer from a background thread: the library is loaded at run
// time, the device is open only around cues, and each cue is decoded the first time it plays.
#include "display/son/LecteurSons.h"

#include "skin/ValidationWav.h"

#include <cassert>
#include <dlfcn.h>
#include <SDL.h>
#include <SDL_mixer.h>

namespace joyfall {

namespace {

// Every cue goes to this channel: starting one halts whatever it was playing.
constexpr int CanalCues = 0;

// The device's format: CD rate, 16-bit stereo, ~23 ms buffers.
constexpr int FrequenceSortie = 44100;
constexpr int TamponSortie = 1024;

// While a long cue still sounds at the closing time, look again after this.
constexpr std::chrono::milliseconds RelanceFermeture{250};

QByteArray lireFichier(const QString& chemin) {
    // Opened once without blocking, and only PCM WAVE data of bounded length (ValidationWav.h):
    // anything else never reaches the decoder, which could block or take gigabytes.
    return lireSonSkin(chemin);
}

std::size_t indice(Son cue) {
    const auto i = static_cast<std::size_t>(cue);
    assert(i < NombreSons);
    return i;
}

} // namespace

// SDL and SDL2_mixer, opened with dlopen: the program starts without them, and a machine
// without them runs silent. Owned by the background thread.
struct LecteurSons::Bibliotheque {
    // SDL
    SDL_bool (*SetHint)(const char*, const char*) = nullptr;
    int (*InitSubSystem)(Uint32) = nullptr;
    void (*QuitSubSystem)(Uint32) = nullptr;
    void (*Quit)() = nullptr;
    SDL_RWops* (*RWFromConstMem)(const void*, int) = nullptr;
    void* (*Realloc)(void*, size_t) = nullptr;
    // SDL2_mixer
    int (*OpenAudio)(int, Uint16, int, int) = nullptr;
    void (*CloseAudio)() = nullptr;
    int (*AllocateChannels)(int) = nullptr;
    Mix_Chunk* (*LoadWAV_RW)(SDL_RWops*, int) = nullptr;
    void (*FreeChunk)(Mix_Chunk*) = nullptr;
    int (*HaltChannel)(int) = nullptr;
    int (*PlayChannelTimed)(int, Mix_Chunk*, int, int) = nullptr;
    int (*Playing)(int) = nullptr;

    bool sousSysteme = false;
    bool ouverte = false;
    std::chrono::steady_clock::time_point fermeture; // when ouverte

    // Sounds decoded for the open device, freed when it closes; a skin sound that failed to
    // decode is not tried again until the skin changes.
    std::array<Mix_Chunk*, NombreSons> integres{};
    std::array<Mix_Chunk*, NombreSons> skin{};
    std::array<bool, NombreSons> skinRefusee{};
    DonneesSons octetsSkin;

    template <typename F> static bool lier(void* module, const char* nom, F& fonction) {
        fonction = reinterpret_cast<F>(dlsym(module, nom));
        return fonction != nullptr;
    }

    // Loads both libraries; false when either is missing or incomplete. Never unloaded: SDL
    // keeps threads and handlers of its own until the process ends.
    bool charger() {
        void* mix = dlopen("libSDL2_mixer-2.0.so.0", RTLD_LAZY | RTLD_LOCAL);
        void* sdl = mix ? dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_LOCAL) : nullptr;
        if (!sdl) return false;
        return lier(sdl, "SDL_SetHint", SetHint) && lier(sdl, "SDL_InitSubSystem", InitSubSystem) &&
               lier(sdl, "SDL_QuitSubSystem", QuitSubSystem) && lier(sdl, "SDL_Quit", Quit) &&
               lier(sdl, "SDL_RWFromConstMem", RWFromConstMem) &&
               lier(sdl, "SDL_realloc", Realloc) && lier(mix, "Mix_OpenAudio", OpenAudio) &&
               lier(mix, "Mix_CloseAudio", CloseAudio) &&
               lier(mix, "Mix_AllocateChannels", AllocateChannels) &&
               lier(mix, "Mix_LoadWAV_RW", LoadWAV_RW) && lier(mix, "Mix_FreeChunk", FreeChunk) &&
               lier(mix, "Mix_HaltChannel", HaltChannel) &&
               lier(mix, "Mix_PlayChannelTimed", PlayChannelTimed) &&
               lier(mix, "Mix_Playing", Playing);
    }

    // Decodes a complete sound file into the open device's format.
    Mix_Chunk* decoder(const QByteArray& octets) const {
        if (octets.isEmpty()) return nullptr;
        SDL_RWops* flux = RWFromConstMem(octets.constData(), int(octets.size()));
        if (!flux) return nullptr;
        Mix_Chunk* son = LoadWAV_RW(flux, 1); // frees the stream
        // The converter leaves room for its largest intermediate form: give the rest back.
        if (son && son->allocated && son->alen > 0) {
            if (void* juste = Realloc(son->abuf, son->alen)) son->abuf = static_cast<Uint8*>(juste);
        }
        return son;
    }

    void liberer(std::array<Mix_Chunk*, NombreSons>& sons) {
        for (Mix_Chunk*& son : sons) {
            if (son) FreeChunk(son); // halts the channel playing it
            son = nullptr;
        }
    }
};

LecteurSons::LecteurSons(const DonneesSons& sonsIntegres, std::chrono::milliseconds delaiFermeture)
    : integres_(sonsIntegres), delaiFermeture_(delaiFermeture) {}

LecteurSons::~LecteurSons() {
    {
        std::lock_guard garde(verrou_);
        fin_ = true;
    }
    demande_.notify_all();
    if (fil_.joinable()) fil_.join();
}

void LecteurSons::demarrer() {
    if (fil_.joinable()) return;
    fil_ = std::thread([this] { boucle(); });
}

void LecteurSons::definirFichiersSkin(const CheminsSons& chemins) {
    auto octets = std::make_unique<DonneesSons>();
    for (std::size_t i = 0; i < NombreSons; ++i)
        if (!chemins[i].isEmpty()) (*octets)[i] = lireFichier(chemins[i]);
    {
        std::lock_guard garde(verrou_);
        if (etat_ == Etat::SansSortie) return;
        skinDemandee_ = std::move(octets);
        ++demandes_;
    }
    demande_.notify_one();
}

void LecteurSons::jouer(Son cue) {
    if (!sonActif_) return;
    {
        std::lock_guard garde(verrou_);
        if (etat_ == Etat::SansSortie) return;
        cueDemandee_ = cue; // only the latest matters: it would cut the ones before
        ++demandes_;
    }
    demande_.notify_one();
}

void LecteurSons::attendreTraitement() {
    std::unique_lock verrou(verrou_);
    const std::uint64_t jusqua = demandes_;
    traite_.wait(verrou, [&] {
        return !fil_.joinable() || (etat_ != Etat::Attente && traitees_ >= jusqua);
    });
}

bool LecteurSons::cueEnCours() {
    std::lock_guard garde(appel_);
    return bib_ && bib_->ouverte && bib_->Playing(CanalCues) > 0;
}

void LecteurSons::boucle() {
    {
        std::lock_guard garde(appel_);
        auto bib = std::make_unique<Bibliotheque>();
        if (bib->charger()) {
            // The window owns SIGINT and SIGTERM; SDL must not take them over.
            bib->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            bib->SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Joyfall2");
            bib->sousSysteme = bib->InitSubSystem(SDL_INIT_AUDIO) == 0;
            if (!bib->sousSysteme) bib->Quit();
        }
        if (bib->sousSysteme) bib_ = std::move(bib);
    }

    std::unique_lock verrou(verrou_);
    if (!bib_) {
        // Silent for the whole run: requests are dropped from now on.
        etat_ = Etat::SansSortie;
        cueDemandee_.reset();
        skinDemandee_.reset();
        traitees_ = demandes_;
        traite_.notify_all();
        return;
    }
    etat_ = Etat::Pret;
    traite_.notify_all();
    for (;;) {
        const auto travail = [this] { return fin_ || cueDemandee_ || skinDemandee_; };
        if (bib_->ouverte)
            demande_.wait_until(verrou, bib_->fermeture, travail);
        else
            demande_.wait(verrou, travail);
        if (fin_) break;

        std::optional<Son> cue = std::exchange(cueDemandee_, std::nullopt);
        std::unique_ptr<DonneesSons> skin = std::move(skinDemandee_);
        const std::uint64_t numero = demandes_;
        verrou.unlock();
        traiter(cue, std::move(skin));
        verrou.lock();
        traitees_ = numero;
        traite_.notify_all();
    }
    verrou.unlock();

    std::lock_guard garde(appel_);
    fermer();
    bib_->QuitSubSystem(SDL_INIT_AUDIO);
    bib_->Quit(); // SDL serves nothing else here: this also frees its hints and driver lists
}

void LecteurSons::traiter(std::optional<Son> cue, std::unique_ptr<DonneesSons> skin) {
    std::lock_guard garde(appel_);
    Bibliotheque& b = *bib_;
    if (skin) {
        b.liberer(b.skin);
        b.octetsSkin = std::move(*skin);
        b.skinRefusee.fill(false);
    }
    const auto maintenant = std::chrono::steady_clock::now();
    if (cue) {
        if (!ouvrir()) return; // no device now: this cue is silent, the next one tries again
        const std::size_t i = indice(*cue);
        if (!b.skin[i] && !b.skinRefusee[i] && !b.octetsSkin[i].isEmpty()) {
            b.skin[i] = b.decoder(b.octetsSkin[i]);
            b.skinRefusee[i] = !b.skin[i];
        }
        if (!b.skin[i] && !b.integres[i]) b.integres[i] = b.decoder(integres_[i]);
        Mix_Chunk* son = b.skin[i] ? b.skin[i] : b.integres[i];
        b.HaltChannel(CanalCues);
        if (son) b.PlayChannelTimed(CanalCues, son, 0, -1);
        b.fermeture = maintenant + delaiFermeture_;
    } else if (b.ouverte && maintenant >= b.fermeture) {
        // Closed only once the last cue has ended and the delay has passed since it started.
        if (b.Playing(CanalCues) > 0)
            b.fermeture = maintenant + RelanceFermeture;
        else
            fermer();
    }
}

bool LecteurSons::ouvrir() {
    Bibliotheque& b = *bib_;
    if (b.ouverte) return true;
    if (b.OpenAudio(FrequenceSortie, AUDIO_S16SYS, 2, TamponSortie) != 0) return false;
    b.AllocateChannels(1);
    b.ouverte = true;
    ++ouvertures_;
    etat_ = Etat::Ouvert;
    return true;
}

void LecteurSons::fermer() {
    Bibliotheque& b = *bib_;
    if (!b.ouverte) return;
    b.HaltChannel(-1);
    b.liberer(b.skin);
    b.liberer(b.integres);
    b.CloseAudio();
    b.ouverte = false;
    etat_ = Etat::Pret;
}

} // namespace joyfall
