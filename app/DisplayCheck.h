#pragma once

namespace velumo
{

// Whether one of the platforms Qt would try can reach its display server. Qt
// itself aborts with advice to reinstall when none can, so the program asks
// first and says what is really wrong.
bool displayReachable(int argc, char *argv[]);

} // namespace velumo
