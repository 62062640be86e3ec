// Sound cues played through SDL2_mixer: one device, one channel, chunks decoded in advance.
#include "display/son/LecteurSons.h"

#include <cassert>
#include <QFile>
#include <QFileInfo>
#include <SDL.h>
#include <SDL_mixer.h>

namespace joyfall {

namespace {

// Resource names of the cues, in Son order: the built-in file is ":/sons/<name>.wav".
constexpr std::array<const char*, NombreSons> NomsCues = {"pose",   "pause",  "letsgo", "ohno",
                                                          "suppr1", "suppr2", "suppr3", "yippee"};

// Every cue goes to this channel: starting one halts whatever it was playing.
constexpr int CanalCues = 0;

// A skin sound bigger than this is refused rather than decoded into memory: cues are short,
// and a bad skin must not exhaust memory.
constexpr qint64 TailleMaxFichierSon = 16 * 1024 * 1024;

Mix_Chunk* decoder(const QByteArray& octets) {
    if (octets.isEmpty()) return nullptr;
    SDL_RWops* flux = SDL_RWFromConstMem(octets.constData(), int(octets.size()));
    if (!flux) return nullptr;
    return Mix_LoadWAV_RW(flux, 1); // copies and converts the samples; frees the stream
}

Mix_Chunk* chargerFichier(const QString& chemin) {
    // Only regular files: a fifo or a device named by a skin would block or never end.
    const QFileInfo info(chemin);
    if (!info.isFile() || info.size() > TailleMaxFichierSon) return nullptr;
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) return nullptr;
    return decoder(fichier.read(TailleMaxFichierSon));
}

std::size_t indice(Son cue) {
    const auto i = static_cast<std::size_t>(cue);
    assert(i < NombreSons);
    return i;
}

} // namespace

LecteurSons::LecteurSons(const DonneesSons& sonsIntegres) {
    // The window owns SIGINT and SIGTERM; SDL must not take them over.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Joyfall2");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    sousSystemeAudio_ = true;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, 1024) != 0) return;
    sortieOuverte_ = true;
    Mix_AllocateChannels(1);
    for (std::size_t i = 0; i < NombreSons; ++i) integres_[i] = decoder(sonsIntegres[i]);
}

LecteurSons::~LecteurSons() {
    if (sortieOuverte_) {
        Mix_HaltChannel(-1);
        liberer(skin_);
        liberer(integres_);
        Mix_CloseAudio();
    }
    if (sousSystemeAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

LecteurSons::DonneesSons LecteurSons::lireSonsIntegres() {
    DonneesSons sons;
    for (std::size_t i = 0; i < NombreSons; ++i) {
        QFile fichier(QStringLiteral(":/sons/%1.wav").arg(QLatin1String(NomsCues[i])));
        if (fichier.open(QIODevice::ReadOnly)) sons[i] = fichier.readAll();
    }
    return sons;
}

void LecteurSons::definirFichiersSkin(const CheminsSons& chemins) {
    if (!sortieOuverte_) return;
    liberer(skin_); // freeing a chunk halts the channel playing it
    for (std::size_t i = 0; i < NombreSons; ++i)
        if (!chemins[i].isEmpty()) skin_[i] = chargerFichier(chemins[i]);
}

void LecteurSons::jouer(Son cue) {
    if (!sonActif_ || !sortieOuverte_) return;
    const std::size_t i = indice(cue);
    Mix_Chunk* son = skin_[i] ? skin_[i] : integres_[i];
    Mix_HaltChannel(CanalCues);
    if (son) Mix_PlayChannel(CanalCues, son, 0);
}

void LecteurSons::liberer(std::array<Mix_Chunk*, NombreSons>& sons) {
    for (Mix_Chunk*& son : sons) {
        if (son) Mix_FreeChunk(son);
        son = nullptr;
    }
}

} // namespace joyfall
