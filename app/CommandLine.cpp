#include "CommandLine.h"

#include "ui/runtime/Translations.h"

#include <cstdio>
#include <cstdlib>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace velumo
{

namespace
{

// The options Qt 6 takes from a program's arguments before the program sees
// them: those of every application, of widgets and of the X11 platform.
struct QtOption {
    const char *name;
    bool takesValue;
};
constexpr QtOption QtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowtitle", true},
    {"qwindowicon", true},
    {"reverse", false},
    {"session", true},
    {"testability", false},
    {"qmljsdebugger", true},
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
    // X11's, some of them only there.
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"visual", true},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
};

void describeOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "velumo::CommandLine", "Mixes a color and writes its HTML and CSS code for web pages."));
    // Qt's own options are single-dash words such as -platform; read as letters
    // they would spell -h or -v (-platformpluginpath, -reverse).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
}

QString unexpected(const QString &argument)
{
    return QCoreApplication::translate("velumo::CommandLine", "Unexpected argument '%1'.")
        .arg(argument);
}

[[noreturn]] void refuse(const QString &text)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(text));
    std::exit(EXIT_FAILURE);
}

void describeAllOptions(QCommandLineParser &parser)
{
    describeOptions(parser);
    // Qt's options are still among the arguments: known here, so that they are
    // no error, and hidden, so that --help does not list them as the program's.
    for (const QtOption &qt : QtOptions) {
        QCommandLineOption option(QLatin1String(qt.name));
        if (qt.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

} // namespace

void answerOrRefuseArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    {
        QCommandLineParser parser;
        describeAllOptions(parser);
        const bool parsed = parser.parse(arguments);
        if (parsed && parser.positionalArguments().isEmpty() &&
            !parser.isSet(QStringLiteral("version")) && !parser.isSet(QStringLiteral("help")))
            return;
    }
    // The usage line names the program through an application object, and
    // the catalogues need one too; this one opens no display. The parser's
    // own texts are translated as it is made, so it is made again.
    const QCoreApplication answering(argc, argv);
    installTranslations(QLocale::system().uiLanguages());
    QCommandLineParser parser;
    describeAllOptions(parser);
    const bool parsed = parser.parse(arguments);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(EXIT_SUCCESS);
    if (!parsed)
        refuse(parser.errorText());
    refuse(unexpected(parser.positionalArguments().first()));
}

void rejectUnknownArguments(const QCoreApplication &app)
{
    QCommandLineParser parser;
    describeOptions(parser);
    parser.process(app);
    const QStringList extra = parser.positionalArguments();
    if (!extra.isEmpty())
        refuse(unexpected(extra.first()));
}

} // namespace velumo
