// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's name from the password database, and the prompts that are no name.
#include "shell/profil/NomJoueur.h"

#include "shell/textes/Langues.h"
#include "shell/textes/Textes.h"

#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace joyfall {

namespace {

// The prompts earlier versions put into the name box, which their stores may still hold.
constexpr const char16_t* PromptsAnciens[] = {u"Votre nom",     u"Your name", u"Ihr name",
                                              u"Uw naam",       u"Su nombre", u"Seu nome",
                                              u"Il vostro nome"};

QString imprimable(const QString& texte) {
    QString sortie;
    for (QChar c : texte)
        if (c.isPrint()) sortie += c;
    return sortie.simplified();
}

} // namespace

bool nomParDefaut(const QString& nom) {
    const QString n = nom.trimmed();
    if (n.isEmpty()) return true;
    for (int langue = PremiereLangue; langue <= DerniereLangue; ++langue)
        if (n.compare(textesLangue(langue).texteVotreNom, Qt::CaseInsensitive) == 0) return true;
    for (const char16_t* ancien : PromptsAnciens)
        if (n.compare(QStringView(ancien), Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString nomDuCompte(const QString& login, const QString& gecos) {
    const QString nomLogin = imprimable(login);
    QString complet = gecos.section(u',', 0, 0);
    // The old finger convention: "&" is the login name with a capital.
    if (complet.contains(u'&') && !nomLogin.isEmpty())
        complet.replace(u'&', nomLogin.left(1).toUpper() + nomLogin.mid(1));
    complet = imprimable(complet);
    return complet.isEmpty() ? nomLogin : complet;
}

QString nomJoueurSysteme() {
    const long taille = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> tampon(taille > 0 ? static_cast<std::size_t>(taille) : 16384);
    passwd entree{};
    passwd* trouvee = nullptr;
    if (getpwuid_r(getuid(), &entree, tampon.data(), tampon.size(), &trouvee) == 0 && trouvee) {
        const QString nom = nomDuCompte(QString::fromLocal8Bit(trouvee->pw_name),
                                        QString::fromLocal8Bit(trouvee->pw_gecos));
        if (!nom.isEmpty()) return nom;
    }
    // No entry for this account (a container's unknown user): the login the session gives.
    for (const char* variable : {"USER", "LOGNAME"}) {
        const QString nom = imprimable(qEnvironmentVariable(variable));
        if (!nom.isEmpty()) return nom;
    }
    return {};
}

} // namespace joyfall
