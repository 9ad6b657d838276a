#pragma once

struct xcb_connection_t;

namespace velumo
{

// The application's connection to the X server; nullptr on any other platform.
xcb_connection_t *x11Connection();

} // namespace velumo
