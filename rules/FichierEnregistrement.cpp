// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The replay file's writer and its bounded reader: variable-length integers, time as deltas.
#include "rules/FichierEnregistrement.h"

#include "rules/Jeu.h"

#include <algorithm>
#include <array>
#include <limits>

namespace joyfall {

namespace {

// Bounds of the values the game itself can hold, checked on reading so that a replayed game
// never meets a value its rules were not written for (an overflow in a score, a level whose
// smileys cannot be placed).
constexpr std::int64_t NiveauMax = 999;
constexpr std::int64_t PointsMax = 1000000000;  // scores, the clock
constexpr std::int64_t ToucheMax = 0xFFFF;      // the rules' key codes
constexpr std::int64_t ModificateursMax = 0x3F; // Touches.h: six bits
constexpr std::int64_t IntervalleMax = 3600000; // any timer's interval, in ms
constexpr std::int64_t PairesMax = 1000;
constexpr std::int64_t ReponseMax = std::numeric_limits<std::int32_t>::max();
constexpr int DecalageCase = 64; // a cell is stored as one byte: its code plus this
constexpr int BitsType = 3;      // an input's type, or an answer's question, in the low bits

std::uint64_t Fnv1a(std::string_view octets) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : octets) h = (h ^ c) * 1099511628211ull;
    return h;
}

class Ecrivain {
public:
    void Octet(std::uint8_t v) { s_ += static_cast<char>(v); }
    void Octets(std::string_view v) { s_ += v; }
    void U(std::uint64_t v) {
        while (v >= 0x80) {
            Octet(static_cast<std::uint8_t>(v | 0x80));
            v >>= 7;
        }
        Octet(static_cast<std::uint8_t>(v));
    }
    // Zigzag: small negative numbers stay short.
    void S(std::int64_t v) {
        U((static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
    }
    void U64(std::uint64_t v) {
        for (int i = 0; i < 8; ++i, v >>= 8) Octet(static_cast<std::uint8_t>(v & 0xFF));
    }
    std::string& Texte() { return s_; }

private:
    std::string s_;
};

// Every read checks what is left and the value's bounds; the first failure stops everything
// and keeps its reason.
class Lecteur {
public:
    explicit Lecteur(std::string_view octets) : o_(octets) {}

    bool Ok() const { return erreur_.empty(); }
    const std::string& Erreur() const { return erreur_; }
    std::size_t Reste() const { return o_.size() - pos_; }
    std::size_t Position() const { return pos_; }
    void Echec(std::string raison) {
        if (Ok()) erreur_ = std::move(raison) + " (byte " + std::to_string(pos_) + ")";
    }

    std::string_view Octets(std::size_t n) {
        if (!Ok()) return {};
        if (n > Reste()) {
            Echec("the file is cut short");
            return {};
        }
        const std::string_view v = o_.substr(pos_, n);
        pos_ += n;
        return v;
    }
    std::uint64_t U() {
        std::uint64_t v = 0;
        for (int decalage = 0; Ok(); decalage += 7) {
            const std::string_view b = Octets(1);
            if (!Ok()) break;
            const auto octet = static_cast<std::uint8_t>(b[0]);
            // Ten bytes hold 64 bits; the tenth may hold only the top bit.
            if (decalage == 63 && octet > 1) {
                Echec("a number is too long");
                break;
            }
            v |= static_cast<std::uint64_t>(octet & 0x7F) << decalage;
            if (!(octet & 0x80)) return v;
        }
        return 0;
    }
    std::int64_t S() {
        const std::uint64_t u = U();
        return static_cast<std::int64_t>(u >> 1) ^ -static_cast<std::int64_t>(u & 1);
    }
    std::uint64_t U64() {
        const std::string_view b = Octets(8);
        if (!Ok()) return 0;
        std::uint64_t v = 0;
        for (int i = 7; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(b[i]);
        return v;
    }
    // A number within [min, max], else the file is refused with what it was.
    std::int64_t U(std::int64_t min, std::int64_t max, const char* quoi) {
        return Borne(static_cast<std::int64_t>(std::min<std::uint64_t>(U(), 1ull << 62)), min, max,
                     quoi);
    }
    std::int64_t S(std::int64_t min, std::int64_t max, const char* quoi) {
        return Borne(S(), min, max, quoi);
    }

private:
    std::int64_t Borne(std::int64_t v, std::int64_t min, std::int64_t max, const char* quoi) {
        if (Ok() && (v < min || v > max)) Echec(std::string(quoi) + " out of range");
        return Ok() ? v : min;
    }

    std::string_view o_;
    std::size_t pos_ = 0;
    std::string erreur_;
};

bool CodePossible(CodeCase c) {
    return c == 0 || EstCodeLegal(c); // 0: a cell never set, as in a game that never started
}

// What each field of EtatJeu (in the order of ChampsEtatJeu) may hold.
struct Bornes {
    std::int64_t min, max;
};
constexpr std::array<Bornes, ChampsEtatJeu.size()> BornesEtat = {{
    {0, NiveauMax},                    // Niveau
    {0, PointsMax},                    // Score
    {0, PointsMax},                    // MeilleurScore
    {0, LargeurGrille* HauteurGrille}, // SmileysRestants
    {0, PointsMax},                    // Chrono
    {0, LargeurGrille + 1},            // PieceX
    {0, HauteurGrille + 1},            // PieceY
    {SensVertical, SensHorizontal},    // PieceSens
    {-39, 99},                         // PieceCase1
    {-39, 99},                         // PieceCase2
    {-39, 99},                         // SuivanteCase1
    {-39, 99},                         // SuivanteCase2
    {0, PairesMax},                    // PairesSmileysPermises
    {0, PairesMax},                    // PairesSmileysSorties
    {1, IntervalleDepart},             // IntervalleChute
    {0, 15},                           // EtapeEffacement
    {0, LargeurGrille* HauteurGrille}, // SmileysEffaces
}};

void EcrireEtat(Ecrivain& w, const EtatComplet& d) {
    w.U64(d.alea);
    const EtatJeu& e = d.etat;
    for (int x = 0; x < Grille::Colonnes; ++x)
        for (int y = 0; y < Grille::Lignes; ++y)
            w.Octet(static_cast<std::uint8_t>(e.Grille(x, y) + DecalageCase));
    for (int x = 1; x <= 2; ++x)
        w.Octet(static_cast<std::uint8_t>(e.Grille(x, LigneApercu) + DecalageCase));
    for (const ChampEtat& c : ChampsEtatJeu) w.S(e.*c.champ);
    w.U(static_cast<std::uint64_t>(Drapeaux(e)));
    w.U(static_cast<std::uint64_t>(e.EtatMessage));
    for (const Ordonnanceur::Releve& m : d.minuteries) {
        w.U(m.actif);
        w.S(m.intervalle);
        if (m.actif) w.S(m.echeance);
    }
}

void LireEtat(Lecteur& l, EtatComplet& d) {
    d.alea = l.U64();
    EtatJeu& e = d.etat;
    const auto cellule = [&l](int x, int y, Grille& g) {
        const std::string_view b = l.Octets(1);
        if (!l.Ok()) return;
        const CodeCase code = static_cast<std::uint8_t>(b[0]) - DecalageCase;
        if (!CodePossible(code)) l.Echec("a cell holds no code of the game");
        g.Placer(x, y, code);
    };
    for (int x = 0; x < Grille::Colonnes; ++x)
        for (int y = 0; y < Grille::Lignes; ++y) cellule(x, y, e.Grille);
    for (int x = 1; x <= 2; ++x) cellule(x, LigneApercu, e.Grille);
    for (std::size_t i = 0; i < ChampsEtatJeu.size(); ++i)
        e.*ChampsEtatJeu[i].champ = static_cast<std::int32_t>(
            l.S(BornesEtat[i].min, BornesEtat[i].max, ChampsEtatJeu[i].nom));
    for (CodeCase c : {e.PieceCase1, e.PieceCase2, e.SuivanteCase1, e.SuivanteCase2})
        if (!CodePossible(c)) l.Echec("a piece holds no code of the game");
    DefinirDrapeaux(e, static_cast<int>(l.U(0, 31, "flags")));
    e.EtatMessage = static_cast<EtatMessage>(l.U(0, 2, "message"));
    for (Ordonnanceur::Releve& m : d.minuteries) {
        m.actif = l.U(0, 1, "timer") != 0;
        m.intervalle = static_cast<int>(l.S(0, IntervalleMax, "timer interval"));
        m.echeance =
            m.actif ? l.S(-DureeMaxRejeu, DureeMaxRejeu, "timer due time") : Ordonnanceur::Jamais;
    }
}

// Inputs: the time since the previous one and the type in one number, then the type's values.
// Two types of key (without and with modifiers) and of pause (with and without the menu) keep
// the common cases short; eight types in all.
enum class Code : std::uint8_t {
    InitJeu,
    Touche,
    ToucheModifiee,
    BasculerMenu,
    PauseAvecMenu,
    PauseSansMenu,
    PauseDesactiver,
    MeilleurScore,
};

void EcrireEntree(Ecrivain& w, const EntreePartie& e, std::int64_t delta) {
    using T = EntreePartie::Type;
    Code code = Code::BasculerMenu;
    switch (e.type) {
    case T::InitJeu:
        code = Code::InitJeu;
        break;
    case T::Touche:
        code = e.b == 0 ? Code::Touche : Code::ToucheModifiee;
        break;
    case T::BasculerMenu:
        code = Code::BasculerMenu;
        break;
    case T::PauseActiver:
        code = e.a ? Code::PauseAvecMenu : Code::PauseSansMenu;
        break;
    case T::PauseDesactiver:
        code = Code::PauseDesactiver;
        break;
    case T::MeilleurScore:
        code = Code::MeilleurScore;
        break;
    }
    w.U(static_cast<std::uint64_t>(delta) << BitsType | static_cast<std::uint64_t>(code));
    switch (code) {
    case Code::InitJeu:
        w.U(e.a != 0);
        w.S(e.b);
        w.S(e.c);
        break;
    case Code::ToucheModifiee:
        w.U(static_cast<std::uint32_t>(e.a));
        w.U(static_cast<std::uint32_t>(e.b));
        break;
    case Code::Touche:
        w.U(static_cast<std::uint32_t>(e.a));
        break;
    case Code::MeilleurScore:
        w.S(e.a);
        break;
    default:
        break;
    }
}

EntreePartie LireEntree(Lecteur& l, std::int64_t& instant) {
    using T = EntreePartie::Type;
    const std::uint64_t v = l.U();
    EntreePartie e;
    const std::uint64_t delta = v >> BitsType;
    if (delta > static_cast<std::uint64_t>(DureeMaxRejeu - instant)) l.Echec("a game too long");
    instant += l.Ok() ? static_cast<std::int64_t>(delta) : 0;
    e.instant = instant;
    switch (static_cast<Code>(v & ((1u << BitsType) - 1))) {
    case Code::InitJeu:
        e.type = T::InitJeu;
        e.a = static_cast<std::int32_t>(l.U(0, 1, "restore"));
        e.b = static_cast<std::int32_t>(l.S(0, NiveauMax - 1, "start level"));
        e.c = static_cast<std::int32_t>(l.S(0, PointsMax, "start score"));
        break;
    case Code::Touche:
        e.type = T::Touche;
        e.a = static_cast<std::int32_t>(l.U(0, ToucheMax, "key"));
        break;
    case Code::ToucheModifiee:
        e.type = T::Touche;
        e.a = static_cast<std::int32_t>(l.U(0, ToucheMax, "key"));
        e.b = static_cast<std::int32_t>(l.U(1, ModificateursMax, "modifiers"));
        break;
    case Code::BasculerMenu:
        e.type = T::BasculerMenu;
        break;
    case Code::PauseAvecMenu:
        e.type = T::PauseActiver;
        e.a = 1;
        break;
    case Code::PauseSansMenu:
        e.type = T::PauseActiver;
        break;
    case Code::PauseDesactiver:
        e.type = T::PauseDesactiver;
        break;
    case Code::MeilleurScore:
        e.type = T::MeilleurScore;
        e.a = static_cast<std::int32_t>(l.S(0, PointsMax, "best score"));
        break;
    }
    return e;
}

bool Booleenne(Question q) {
    return q != Question::ScoreRecordAffiche;
}

} // namespace

std::optional<std::string> EcrireEnregistrement(const Enregistrement& e) {
    if (e.fin.instant > DureeMaxRejeu || e.entrees.size() > EntreesMaxRejeu ||
        e.reponses.size() > ReponsesMaxRejeu || e.sauvegarde.size() > TailleMaxSauvegardeRejeu)
        return std::nullopt;
    Ecrivain w;
    w.Octets(EnteteRejeu);
    w.U(VersionFormatRejeu);
    w.U(static_cast<std::uint64_t>(e.versionRegles));
    EcrireEtat(w, e.depart);
    w.U(e.sauvegarde.size());
    w.Octets(e.sauvegarde);

    w.U(e.entrees.size());
    std::int64_t avant = 0;
    for (const EntreePartie& entree : e.entrees) {
        EcrireEntree(w, entree, entree.instant - avant);
        avant = entree.instant;
    }
    w.U(e.reponses.size());
    std::array<std::int64_t, NombreQuestions> rangs{};
    rangs.fill(-1);
    for (const ReponsePartie& r : e.reponses) {
        std::int64_t& precedent = rangs[static_cast<std::size_t>(r.question)];
        const std::int64_t delta = precedent < 0 ? r.rang : r.rang - precedent;
        precedent = r.rang;
        w.U(static_cast<std::uint64_t>(delta) << BitsType | static_cast<std::uint64_t>(r.question));
        w.S(r.valeur);
    }

    w.U(static_cast<std::uint64_t>(e.fin.maniere));
    w.U(static_cast<std::uint64_t>(e.fin.instant));
    w.S(e.fin.score);
    w.S(e.fin.niveau);
    w.S(e.fin.chrono);
    w.U64(e.fin.empreinte);
    w.U64(Fnv1a(w.Texte()));
    // What is written must read back: a value beyond the reader's bounds (a game of a thousand
    // levels) would make a file nobody can replay.
    if (!LireEnregistrement(w.Texte())) return std::nullopt;
    return std::move(w.Texte());
}

std::optional<Enregistrement> LireEnregistrement(std::string_view octets, std::string* erreur) {
    const auto refus = [erreur](const std::string& raison) {
        if (erreur) *erreur = raison;
        return std::nullopt;
    };
    if (octets.size() > TailleMaxRejeu) return refus("the file is larger than a replay can be");
    if (octets.substr(0, EnteteRejeu.size()) != EnteteRejeu) return refus("not a replay file");
    // The sum first: a damaged file is told apart from one that replays to another result.
    if (octets.size() < EnteteRejeu.size() + 8) return refus("the file is cut short");
    const std::string_view corps = octets.substr(0, octets.size() - 8);
    Lecteur somme(octets.substr(corps.size()));
    if (somme.U64() != Fnv1a(corps)) return refus("the file is damaged (its checksum differs)");

    Lecteur l(corps);
    l.Octets(EnteteRejeu.size());
    if (l.U() != VersionFormatRejeu && l.Ok())
        return refus("a replay of another format version than this program reads");
    Enregistrement e;
    e.versionRegles = static_cast<int>(l.U(0, 1000000, "rules version"));
    LireEtat(l, e.depart);
    const std::size_t taille =
        static_cast<std::size_t>(l.U(0, TailleMaxSauvegardeRejeu, "saved game"));
    e.sauvegarde = std::string(l.Octets(taille));

    // Counts are checked against the bytes left (each item takes one at least) before any
    // memory is taken for them.
    const auto compte = [&l](std::size_t max, const char* quoi) {
        const auto n = static_cast<std::size_t>(l.U(0, static_cast<std::int64_t>(max), quoi));
        if (n > l.Reste()) l.Echec(std::string(quoi) + ": more than the file holds");
        return l.Ok() ? n : 0;
    };
    const std::size_t nEntrees = compte(EntreesMaxRejeu, "inputs");
    e.entrees.reserve(nEntrees);
    std::int64_t instant = 0;
    for (std::size_t i = 0; i < nEntrees && l.Ok(); ++i) {
        e.entrees.push_back(LireEntree(l, instant));
        // A recording is one game: it opens with InitJeu and holds no other.
        if ((i == 0) != (e.entrees.back().type == EntreePartie::Type::InitJeu) ||
            (i == 0 && e.entrees.back().instant != 0))
            l.Echec("a recording opens with a new game at its start, and holds only that one");
    }
    if (nEntrees == 0) l.Echec("a recording without inputs");
    if (!e.entrees.empty() && e.entrees.front().a == 0 && !e.sauvegarde.empty())
        l.Echec("a saved game for a new game");

    const std::size_t nReponses = compte(ReponsesMaxRejeu, "answers");
    e.reponses.reserve(nReponses);
    std::array<std::int64_t, NombreQuestions> rangs{};
    rangs.fill(-1);
    for (std::size_t i = 0; i < nReponses && l.Ok(); ++i) {
        const std::uint64_t v = l.U();
        const std::uint64_t q = v & ((1u << BitsType) - 1);
        const std::uint64_t delta = v >> BitsType;
        if (q >= NombreQuestions) l.Echec("an unknown question");
        if (!l.Ok()) break;
        std::int64_t& precedent = rangs[q];
        // Ranks grow strictly within a question.
        if ((precedent >= 0 && delta == 0) ||
            delta > std::numeric_limits<std::uint32_t>::max() -
                        static_cast<std::uint64_t>(std::max<std::int64_t>(precedent, 0)))
            l.Echec("answers out of order");
        precedent = precedent < 0 ? static_cast<std::int64_t>(delta)
                                  : precedent + static_cast<std::int64_t>(delta);
        const auto question = static_cast<Question>(q);
        const std::int64_t valeur =
            Booleenne(question) ? l.S(0, 1, "answer") : l.S(-ReponseMax, ReponseMax, "answer");
        e.reponses.push_back({question, static_cast<std::uint32_t>(precedent), valeur});
    }

    FinPartie& f = e.fin;
    f.maniere = static_cast<FinPartie::Maniere>(l.U(0, 1, "end"));
    f.instant = l.U(e.entrees.empty() ? 0 : e.entrees.back().instant, DureeMaxRejeu, "end time");
    f.score = static_cast<std::int32_t>(l.S(0, PointsMax, "final score"));
    f.niveau = static_cast<std::int32_t>(l.S(0, NiveauMax + 1, "final level"));
    f.chrono = static_cast<std::int32_t>(l.S(0, PointsMax, "final clock"));
    f.empreinte = l.U64();
    if (l.Ok() && l.Reste() != 0) l.Echec("bytes after the end");
    if (!l.Ok()) return refus(l.Erreur());
    return e;
}

} // namespace joyfall
