// SPDX-FileCopyrightText: 2026 The Joyfall2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Listens on the X server for start-up notification messages and prints each one as a line.
//
// A launcher hears that a start is over from a "remove: ID=..." message sent to the root window
// in pieces of 20 bytes (_NET_STARTUP_INFO_BEGIN, then _NET_STARTUP_INFO). This prints every
// whole message, after a first line "ready" once it listens. Runs until it is killed.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <xcb/xcb.h>

namespace {

xcb_atom_t atome(xcb_connection_t* c, const char* nom) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(nom)), nom), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

} // namespace

int main() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return 1;
    const xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t masque = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_void_cookie_t cookie =
        xcb_change_window_attributes_checked(c, racine, XCB_CW_EVENT_MASK, &masque);
    if (xcb_generic_error_t* e = xcb_request_check(c, cookie)) {
        std::free(e);
        return 1;
    }
    const xcb_atom_t debut = atome(c, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t suite = atome(c, "_NET_STARTUP_INFO");
    std::printf("ready\n");
    std::fflush(stdout);

    std::map<xcb_window_t, std::string> enCours; // messages under way, by sending window
    while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
        if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(e);
            if (m->format == 8 && (m->type == debut || m->type == suite)) {
                std::string& message = enCours[m->window];
                if (m->type == debut) message.clear();
                const char* octets = reinterpret_cast<const char*>(m->data.data8);
                const size_t n = strnlen(octets, 20);
                message.append(octets, n);
                if (n < 20) { // the closing NUL
                    std::printf("%s\n", message.c_str());
                    std::fflush(stdout);
                    enCours.erase(m->window);
                }
            }
        }
        std::free(e);
    }
    return 0;
}
