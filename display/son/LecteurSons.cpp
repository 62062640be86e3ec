// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sound cues played through SDL2's own audio from a background thread: the library is loaded at
// run time, the device is open only around cues, and each cue is converted as it is queued.
#include "display/son/LecteurSons.h"

#include "display/son/FonctionsSdl.h"
#include "skin/ValidationWav.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <dlfcn.h>
#include <mutex>
#include <optional>
#include <SDL.h>
#include <vector>

namespace joyfall {

namespace {

// The device's format asked for: CD rate, 16-bit stereo, ~23 ms buffers. The rate and the
// channel count may differ where the sound server prefers others: the cues are converted to
// what the device has, so its own converter has nothing left to do.
constexpr int FrequenceSortie = 44100;
constexpr Uint8 CanauxSortie = 2;
constexpr Uint16 TamponSortie = 1024;
constexpr int ChangementsPermis =
    SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE;

// While a long cue still sounds at the closing time, look again after this.
constexpr std::chrono::milliseconds RelanceFermeture{250};

// A cue longer than this once converted is refused before the conversion: a header claiming a
// rate of a few hertz would otherwise turn a small file into hundreds of megabytes.
constexpr int SecondesMaxCue = 30;

// The ALSA library SDL loads for its ALSA driver: the same name gives the same instance.
constexpr const char* BibliothequeAlsa = "libasound.so.2";

std::atomic<int> filsActifs{0};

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

// libasound prints every failure to stderr: eight lines for each device it cannot open on a
// machine without a card. What failed is told once, by the game, in its own words.
void erreurAlsaMuette(const char*, int, const char*, int, const char*, ...) {}

// A cue is converted in pieces that each give about this many bytes of output, read back
// through a buffer of this size.
constexpr int TamponConversion = 16384;
// How many frames SDL 2's stream keeps back for its resampler, in frames of the lower rate.
constexpr int TramesFiltre = 512;
// Pieces of silence put after a cue, more than the converter keeps back.
constexpr int PiecesSilence = 4;

// How a cue is cut before it goes into the converter, in bytes of the source.
struct Decoupage {
    std::size_t premier;  // the first piece
    std::size_t suivants; // every other one; the cue's last piece is made up with silence
};

// SDL 2's stream resamples each piece put into it on its own: it starts the piece's output
// clock at its first frame and drops the fraction of an output frame left at its end, so
// pieces of any length drift and click at every joint. The pieces are cut to a length whose
// output is a whole number of frames wherever the two rates allow it, or as near as they do.
// The stream also keeps the end of each piece back for its resampler (the start of the next
// one), and stores a piece shorter than that until it has as much: every piece is at least that
// long, and the first one longer by as much, so that what is resampled each time is exactly a
// piece. A stream that works otherwise only loses that precision, never a sample.
Decoupage decouper(int frequenceSource, int frequenceSortie, int trameSource, int trameSortie) {
    const auto entree = std::uint64_t(frequenceSource);
    const auto sortie = std::uint64_t(frequenceSortie);
    // About one buffer of output, and never more than one buffer of source.
    std::uint64_t plus = std::min(std::uint64_t(TamponConversion / trameSortie) * entree / sortie,
                                  std::uint64_t(TamponConversion / trameSource));
    plus = std::max<std::uint64_t>(plus, 1);
    if (entree == sortie)
        return {std::size_t(plus) * std::size_t(trameSource),
                std::size_t(plus) * std::size_t(trameSource)};
    // As SDL 2.26 counts them, in single precision.
    const auto retenues = std::uint64_t(
        entree > sortie
            ? std::ceil(float(TramesFiltre) * float(frequenceSource) / float(frequenceSortie))
            : float(TramesFiltre));
    plus = std::max(plus, retenues);
    std::uint64_t choisi = plus;
    for (std::uint64_t n = plus; n >= retenues && choisi * sortie % entree != 0; --n)
        if (n * sortie % entree < choisi * sortie % entree) choisi = n;
    return {std::size_t(retenues + choisi) * std::size_t(trameSource),
            std::size_t(choisi) * std::size_t(trameSource)};
}

// A piece of silence in a source format: the middle value of unsigned samples, zero otherwise.
std::vector<Uint8> silenceSource(SDL_AudioFormat format, std::size_t taille) {
    std::vector<Uint8> silence(taille, 0);
    if (SDL_AUDIO_ISSIGNED(format)) return silence; // floating point included
    const std::size_t octets = SDL_AUDIO_BITSIZE(format) / 8;
    for (std::size_t i = SDL_AUDIO_ISBIGENDIAN(format) ? 0 : octets - 1; i < taille; i += octets)
        silence[i] = 0x80;
    return silence;
}

// SDL2, opened with dlopen: the program starts without it, and a machine without it runs
// silent. Owned by the background thread.
struct Bibliotheque {
    const FonctionsSdl* sdl = nullptr;
    bool sousSysteme = false;
    bool alsaMuette = false;
    SDL_AudioDeviceID peripherique = 0;                  // 0: closed
    SDL_AudioSpec format{};                              // the open device's
    std::chrono::steady_clock::time_point fermeture;     // while open
    std::chrono::steady_clock::time_point prochainEssai; // after a failed open

    // The skin's files; one that failed to decode is not tried again until the skin changes.
    LecteurSons::DonneesSons octetsSkin;
    std::array<bool, NombreSons> skinRefusee{};

    // False when the library is missing or incomplete. The gamepads share the same copy.
    bool charger() {
        sdl = Sdl();
        return sdl && sdl->son;
    }

    // libasound's error printer is replaced by a silent one in the instance SDL itself uses
    // (Debian's SDL links it, so it is there once SDL is loaded; elsewhere SDL's ALSA driver
    // has loaded it by the time a device opens). No libasound is loaded for this alone.
    void taireAlsa() {
        if (alsaMuette) return;
        void* alsa = dlopen(BibliothequeAlsa, RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD);
        if (!alsa) return;
        using Gestionnaire = void (*)(const char*, int, const char*, int, const char*, ...);
        int (*definir)(Gestionnaire) = nullptr;
        if (LierSdl(alsa, "snd_lib_error_set_handler", definir))
            alsaMuette = definir(&erreurAlsaMuette) == 0;
        dlclose(alsa); // SDL holds its own reference
    }

    // Decodes a complete WAVE file, converts it to the open device's format and queues it; no
    // converted copy is kept beside the device's queue. False when the data is not a sound SDL
    // can read.
    bool mettreEnFile(const QByteArray& octets) const {
        if (octets.isEmpty()) return false;
        SDL_RWops* flux = sdl->RWFromConstMem(octets.constData(), int(octets.size()));
        if (!flux) return false;
        SDL_AudioSpec source{};
        Uint8* echantillons = nullptr;
        Uint32 longueur = 0;
        if (!sdl->LoadWAV_RW(flux, 1, &source, &echantillons, &longueur))
            return false; // frees flux
        const bool mis = convertirEnFile(source, echantillons, longueur);
        sdl->FreeWAV(echantillons);
        return mis;
    }

    // Converts the cue to the device's format piece by piece and queues each piece as it comes,
    // so that beside the device's queue only a few small buffers are ever held, however long the
    // cue. False when the library refuses the format or a piece cannot be converted or queued.
    bool convertirEnFile(const SDL_AudioSpec& source, const Uint8* echantillons,
                         Uint32 longueur) const {
        const int trameSource = int(SDL_AUDIO_BITSIZE(source.format) / 8) * source.channels;
        const int trameSortie = int(SDL_AUDIO_BITSIZE(format.format) / 8) * format.channels;
        if (trameSource <= 0 || trameSortie <= 0 || source.freq <= 0) return false;
        const Uint32 trames = longueur / Uint32(trameSource);
        if (trames == 0) return false;
        if (double(trames) * format.freq / source.freq > double(SecondesMaxCue) * format.freq)
            return false;
        const std::size_t taille = std::size_t(trames) * std::size_t(trameSource);
        if (source.format == format.format && source.channels == format.channels &&
            source.freq == format.freq)
            return sdl->QueueAudio(peripherique, echantillons, Uint32(taille)) == 0;

        // Exactly as many frames as converting the whole cue at once gives.
        const std::uint64_t attendues =
            std::uint64_t(trames) * std::uint64_t(format.freq) / std::uint64_t(source.freq);
        if (attendues == 0) return false;
        SDL_AudioStream* flux = sdl->NewAudioStream(source.format, source.channels, source.freq,
                                                    format.format, format.channels, format.freq);
        if (!flux) return false;
        const Decoupage d = decouper(source.freq, format.freq, trameSource, trameSortie);
        const bool mis = convertirParMorceaux(flux, d, echantillons, taille,
                                              silenceSource(source.format, d.premier),
                                              attendues * std::uint64_t(trameSortie), trameSortie);
        sdl->FreeAudioStream(flux);
        return mis;
    }

    // Puts the cue into the stream piece by piece, then silence until the stream has given
    // every frame of the cue: it keeps the last ones back for its resampler, and SDL 2.26's
    // flush loses them. The last piece is made whole with silence, so that it is resampled in
    // step with the others. The silence's own output is never queued.
    bool convertirParMorceaux(SDL_AudioStream* flux, const Decoupage& d, const Uint8* echantillons,
                              std::size_t taille, const std::vector<Uint8>& silence,
                              std::uint64_t restant, int trameSortie) const {
        std::array<Uint8, TamponConversion> tampon;
        const auto demande = std::uint64_t(TamponConversion / trameSortie * trameSortie);
        const auto vider = [&] {
            while (restant > 0) {
                const int lus =
                    sdl->AudioStreamGet(flux, tampon.data(), int(std::min(demande, restant)));
                if (lus < 0) return false;
                if (lus == 0) return true;
                if (sdl->QueueAudio(peripherique, tampon.data(), Uint32(lus)) != 0) return false;
                restant -= std::uint64_t(lus);
            }
            return true;
        };
        const auto mettre = [&](const Uint8* octets, std::size_t longueur) {
            return sdl->AudioStreamPut(flux, octets, int(longueur)) == 0 && vider();
        };
        std::size_t debut = 0;
        std::size_t piece = d.premier;
        for (; taille - debut >= piece; debut += piece, piece = d.suivants)
            if (!mettre(echantillons + debut, piece)) return false;
        if (debut < taille) {
            std::vector<Uint8> derniere(silence.begin(), silence.begin() + std::ptrdiff_t(piece));
            std::copy(echantillons + debut, echantillons + taille, derniere.begin());
            if (!mettre(derniere.data(), piece)) return false;
        }
        for (int i = 0; i < PiecesSilence && restant > 0; ++i)
            if (!mettre(silence.data(), d.suivants)) return false;
        // A converter that keeps back more than that gives it at its flush.
        return restant == 0 || (sdl->AudioStreamFlush(flux) == 0 && vider());
    }
};

} // namespace

// What the player and its thread share. The thread keeps its own reference, so a thread left
// behind by the destructor still finds everything it touches.
struct LecteurSons::Partage {
    Partage(const DonneesSons& sons, std::chrono::milliseconds fermeture,
            std::chrono::milliseconds nouvelEssai, Horloge h)
        : integres(sons), delaiFermeture(fermeture), delaiNouvelEssai(nouvelEssai),
          horloge(std::move(h)) {}

    const DonneesSons integres;
    const std::chrono::milliseconds delaiFermeture;
    const std::chrono::milliseconds delaiNouvelEssai;
    const Horloge horloge;
    std::atomic<bool> sonActif{true};
    std::atomic<bool> relance{false}; // the switch was turned on: a failed device may be retried
    std::atomic<bool> annonce{false}; // the line on a missing device was printed
    std::atomic<Etat> etat{Etat::Attente};
    std::atomic<int> ouvertures{0};
    std::atomic<int> essais{0};

    // Requests, under verrou.
    std::mutex verrou;
    std::condition_variable demande;
    std::condition_variable traite;
    std::optional<Son> cueDemandee;
    std::unique_ptr<DonneesSons> skinDemandee;
    bool demarre = false;
    bool fin = false;
    bool termine = false;
    std::uint64_t demandes = 0;
    std::uint64_t traitees = 0;

    // The audio library's state, owned by the thread; appel is held around every call into
    // the library.
    std::mutex appel;
    std::unique_ptr<Bibliotheque> bib;

    void annoncer() {
        if (!annonce.exchange(true)) std::fprintf(stderr, "%s\n", MessageSansSon);
    }

    void boucle();
    void traiter(std::optional<Son> cue, std::unique_ptr<DonneesSons> skin);
    bool ouvrir();
    void fermer();
    void quitter();
};

void LecteurSons::Partage::boucle() {
    {
        std::lock_guard garde(appel);
        auto b = std::make_unique<Bibliotheque>();
        if (b->charger())
            b->sousSysteme = DemarrerSousSystemeSdl(SDL_INIT_AUDIO,
                                                    {{SDL_HINT_AUDIO_DEVICE_APP_NAME, "Joyfall2"}});
        if (b->sousSysteme) bib = std::move(b);
    }

    std::unique_lock v(verrou);
    if (!bib) {
        // Silent for the whole run: requests are dropped from now on.
        etat = Etat::SansSortie;
        const bool cueAttendue = cueDemandee.has_value();
        cueDemandee.reset();
        skinDemandee.reset();
        traitees = demandes;
        termine = true;
        traite.notify_all();
        v.unlock();
        if (cueAttendue) annoncer();
        return;
    }
    etat = Etat::Pret;
    traite.notify_all();
    for (;;) {
        const auto travail = [this] { return fin || cueDemandee || skinDemandee; };
        if (bib->peripherique)
            demande.wait_for(v, bib->fermeture - horloge(), travail);
        else
            demande.wait(v, travail);
        if (fin) break;

        std::optional<Son> cue = std::exchange(cueDemandee, std::nullopt);
        std::unique_ptr<DonneesSons> skin = std::move(skinDemandee);
        const std::uint64_t numero = demandes;
        v.unlock();
        traiter(cue, std::move(skin));
        v.lock();
        traitees = numero;
        traite.notify_all();
    }
    v.unlock();

    quitter();
    v.lock();
    termine = true;
    traite.notify_all();
}

void LecteurSons::Partage::traiter(std::optional<Son> cue, std::unique_ptr<DonneesSons> skin) {
    std::lock_guard garde(appel);
    Bibliotheque& b = *bib;
    if (skin) {
        b.octetsSkin = std::move(*skin);
        b.skinRefusee.fill(false);
    }
    const auto maintenant = horloge();
    if (cue) {
        if (!ouvrir()) return; // no device: this cue is silent
        const std::size_t i = indice(*cue);
        // The device plays silence while the cue is converted and queued piece by piece, so a
        // thread held up between two pieces never leaves a gap inside the cue.
        b.sdl->PauseAudioDevice(b.peripherique, 1);
        b.sdl->ClearQueuedAudio(b.peripherique);
        bool joue = false;
        if (!b.skinRefusee[i] && !b.octetsSkin[i].isEmpty()) {
            joue = b.mettreEnFile(b.octetsSkin[i]);
            b.skinRefusee[i] = !joue;
            if (!joue) b.sdl->ClearQueuedAudio(b.peripherique); // whatever part of it got through
        }
        if (!joue && !b.mettreEnFile(integres[i])) b.sdl->ClearQueuedAudio(b.peripherique);
        b.sdl->PauseAudioDevice(b.peripherique, 0);
        b.fermeture = maintenant + delaiFermeture;
    } else if (b.peripherique && maintenant >= b.fermeture) {
        // Closed only once the last cue has ended and the delay has passed since it started.
        if (b.sdl->GetQueuedAudioSize(b.peripherique) > 0)
            b.fermeture = maintenant + RelanceFermeture;
        else
            fermer();
    }
}

bool LecteurSons::Partage::ouvrir() {
    Bibliotheque& b = *bib;
    if (b.peripherique) return true;
    // After a failure the device is left alone for a while: a machine without sound would
    // otherwise pay a failed open for every cue.
    const bool relancee = relance.exchange(false);
    if (etat == Etat::SansPeripherique && !relancee && horloge() < b.prochainEssai) return false;

    ++essais;
    b.taireAlsa();
    SDL_AudioSpec voulu{};
    voulu.freq = FrequenceSortie;
    voulu.format = AUDIO_S16SYS;
    voulu.channels = CanauxSortie;
    voulu.samples = TamponSortie;
    b.peripherique = b.sdl->OpenAudioDevice(nullptr, 0, &voulu, &b.format, ChangementsPermis);
    if (!b.peripherique) {
        b.prochainEssai = horloge() + delaiNouvelEssai;
        etat = Etat::SansPeripherique;
        annoncer();
        return false;
    }
    b.sdl->PauseAudioDevice(b.peripherique, 0); // plays the queue, silence when it is empty
    ++ouvertures;
    etat = Etat::Ouvert;
    return true;
}

void LecteurSons::Partage::fermer() {
    Bibliotheque& b = *bib;
    if (!b.peripherique) return;
    b.sdl->ClearQueuedAudio(b.peripherique);
    b.sdl->CloseAudioDevice(b.peripherique);
    b.peripherique = 0;
    etat = Etat::Pret;
}

void LecteurSons::Partage::quitter() {
    std::lock_guard garde(appel);
    fermer();
    ArreterSousSystemeSdl(SDL_INIT_AUDIO);
}

LecteurSons::LecteurSons(const DonneesSons& sonsIntegres, std::chrono::milliseconds delaiFermeture,
                         std::chrono::milliseconds delaiNouvelEssai, Horloge horloge)
    : partage_(std::make_shared<Partage>(sonsIntegres, delaiFermeture, delaiNouvelEssai,
                                         std::move(horloge))) {}

LecteurSons::~LecteurSons() {
    if (!fil_.joinable()) return;
    Partage& p = *partage_;
    std::unique_lock v(p.verrou);
    p.fin = true;
    p.demande.notify_all();
    // A thread stuck in the audio library (a sound server that accepted the connection and
    // never answers holds it for half a minute) must not hold up the end of the game.
    const bool fini = p.traite.wait_for(v, AttenteFinFil, [&] { return p.termine; });
    v.unlock();
    if (fini)
        fil_.join();
    else
        fil_.detach();
}

void LecteurSons::demarrer() {
    if (fil_.joinable()) return;
    {
        std::lock_guard garde(partage_->verrou);
        partage_->demarre = true;
    }
    ++filsActifs;
    fil_ = std::thread([p = partage_]() mutable {
        p->boucle();
        TerminerFilSdl();
        p.reset(); // the state goes with the last of the thread and the player
        --filsActifs;
    });
}

void LecteurSons::definirFichiersSkin(const CheminsSons& chemins) {
    auto octets = std::make_unique<DonneesSons>();
    for (std::size_t i = 0; i < NombreSons; ++i)
        if (!chemins[i].isEmpty()) (*octets)[i] = lireFichier(chemins[i]);
    Partage& p = *partage_;
    {
        std::lock_guard garde(p.verrou);
        if (p.etat == Etat::SansSortie) return;
        p.skinDemandee = std::move(octets);
        ++p.demandes;
    }
    p.demande.notify_one();
}

void LecteurSons::definirSonActif(bool actif) {
    // Turning the sound on is the player's hint that a device may be there now.
    if (actif && !partage_->sonActif.exchange(true)) partage_->relance = true;
    partage_->sonActif = actif;
}

void LecteurSons::jouer(Son cue) {
    Partage& p = *partage_;
    if (!p.sonActif) return;
    {
        std::lock_guard garde(p.verrou);
        if (p.etat != Etat::SansSortie) {
            p.cueDemandee = cue; // only the latest matters: it would cut the ones before
            ++p.demandes;
        }
    }
    if (p.etat == Etat::SansSortie)
        p.annoncer();
    else
        p.demande.notify_one();
}

LecteurSons::Etat LecteurSons::etat() const {
    return partage_->etat.load();
}

void LecteurSons::attendreTraitement() {
    Partage& p = *partage_;
    std::unique_lock v(p.verrou);
    const std::uint64_t jusqua = p.demandes;
    p.traite.wait(v, [&] {
        return !p.demarre || p.termine || (p.etat != Etat::Attente && p.traitees >= jusqua);
    });
}

bool LecteurSons::cueEnCours() {
    Partage& p = *partage_;
    std::lock_guard garde(p.appel);
    return p.bib && p.bib->peripherique && p.bib->sdl->GetQueuedAudioSize(p.bib->peripherique) > 0;
}

int LecteurSons::ouverturesSortie() const {
    return partage_->ouvertures.load();
}

int LecteurSons::essaisOuverture() const {
    return partage_->essais.load();
}

int LecteurSons::filsEnCours() {
    return filsActifs.load();
}

} // namespace joyfall
