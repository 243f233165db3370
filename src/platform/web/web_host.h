// The browser's host (web_host.cpp): the page starts and drives runs of the
// app through the functions it exports; the program's main hands it the app.
#pragma once

#include "platform/host/host.h"

namespace lullabo {

// The app's rule for its screen and its start, for every run the page starts.
// A start that returns nullptr (a bad app option, said on the console) ends the run with status 2.
void set_web_app(ScreenRule screen_rule, StartApp start);

}  // namespace lullabo
