// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up notification for a window already shown: the id on the window, activation, "remove".
#include "shell/instance/NotificationDemarrage.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QWidget>
#include <xcb/xcb.h>

namespace joyfall {

namespace {

xcb_connection_t* connexionX11() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atome(xcb_connection_t* c, const char* nom) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(nom)), nom), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

xcb_window_t racine(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

} // namespace

NotificationDemarrage::NotificationDemarrage(QByteArray id) : id_(std::move(id)) {}

QByteArray NotificationDemarrage::messageFin(const QByteArray& id) {
    // A value holding a quote or a backslash is quoted, and those are escaped inside.
    if (!id.contains('"') && !id.contains('\\')) return "remove: ID=" + id;
    QByteArray echappe;
    for (const char c : id) {
        if (c == '"' || c == '\\') echappe += '\\';
        echappe += c;
    }
    return "remove: ID=\"" + echappe + '"';
}

std::uint32_t NotificationDemarrage::tempsLancement(const QByteArray& id) {
    const qsizetype i = id.lastIndexOf("_TIME");
    if (i < 0) return 0;
    bool ok = false;
    const qulonglong temps = id.mid(i + 5).toULongLong(&ok);
    return ok && temps <= 0xFFFFFFFFu ? std::uint32_t(temps) : 0;
}

void NotificationDemarrage::marquer(QWidget* fenetre) const {
    xcb_connection_t* c = connexionX11();
    if (!c || id_.isEmpty() || !fenetre) return;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(fenetre->winId()),
                        atome(c, "_NET_STARTUP_ID"), atome(c, "UTF8_STRING"), 8,
                        uint32_t(id_.size()), id_.constData());
    xcb_flush(c);
}

void NotificationDemarrage::activer(QWidget* fenetre) const {
    xcb_connection_t* c = connexionX11();
    if (!c || id_.isEmpty() || !fenetre) return;
    // _NET_ACTIVE_WINDOW from an application (source 1), with the launch's time: newer than the
    // last thing the player did elsewhere, so the focus may move.
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = xcb_window_t(fenetre->winId());
    m.type = atome(c, "_NET_ACTIVE_WINDOW");
    m.data.data32[0] = 1;
    m.data.data32[1] = tempsLancement(id_);
    xcb_send_event(c, 0, racine(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&m));
    xcb_flush(c);
}

void NotificationDemarrage::terminer() const {
    xcb_connection_t* c = connexionX11();
    if (!c || id_.isEmpty()) return;
    // The message and its final NUL, 20 bytes per client message: the first of type
    // _NET_STARTUP_INFO_BEGIN, the others _NET_STARTUP_INFO.
    const QByteArray message = messageFin(id_) + '\0';
    const xcb_atom_t debut = atome(c, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t suite = atome(c, "_NET_STARTUP_INFO");
    const xcb_window_t r = racine(c);
    for (qsizetype envoye = 0; envoye < message.size(); envoye += 20) {
        xcb_client_message_event_t m{};
        m.response_type = XCB_CLIENT_MESSAGE;
        m.format = 8;
        m.window = r;
        m.type = envoye == 0 ? debut : suite;
        std::memcpy(m.data.data8, message.constData() + envoye,
                    size_t(std::min<qsizetype>(20, message.size() - envoye)));
        xcb_send_event(c, 0, r, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&m));
    }
    xcb_flush(c);
}

} // namespace joyfall
