#include "DisplayCheck.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace velumo
{

namespace
{

std::string environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

// Qt takes "-platform x" and "--platform x" alike.
std::string argumentValue(int argc, char *argv[], std::string_view option)
{
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg.starts_with("--"))
            arg.remove_prefix(1);
        if (arg == option)
            return argv[i + 1];
    }
    return {};
}

bool isSocket(const std::string &path)
{
    struct stat info {
    };
    return stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// The socket libwayland connects to; it has no other place to look.
bool waylandReachable()
{
    if (!environment("WAYLAND_SOCKET").empty())
        return true;
    std::string name = environment("WAYLAND_DISPLAY");
    if (name.empty())
        name = "wayland-0";
    if (name.starts_with('/'))
        return isSocket(name);
    const std::string runtime = environment("XDG_RUNTIME_DIR");
    return !runtime.empty() && isSocket(runtime + '/' + name);
}

// An X display may be remote or on an abstract socket, so a name is all that
// can be checked without connecting.
bool xcbReachable(int argc, char *argv[])
{
    return !environment("DISPLAY").empty() || !argumentValue(argc, argv, "-display").empty();
}

bool platformReachable(std::string_view entry, int argc, char *argv[])
{
    const std::string_view name = entry.substr(0, entry.find(':'));
    if (name == "xcb")
        return xcbReachable(argc, argv);
    if (name.starts_with("wayland"))
        return waylandReachable();
    // offscreen, minimal, vnc, eglfs and the like need no display server.
    return true;
}

} // namespace

bool displayReachable(int argc, char *argv[])
{
    std::string platforms = argumentValue(argc, argv, "-platform");
    if (platforms.empty())
        platforms = environment("QT_QPA_PLATFORM");
    // Debian's Qt tries Wayland first, then X11.
    if (platforms.empty())
        platforms = "wayland;xcb";
    std::string_view rest = platforms;
    while (!rest.empty()) {
        const std::size_t end = rest.find(';');
        if (platformReachable(rest.substr(0, end), argc, argv))
            return true;
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    return false;
}

} // namespace velumo
