#include "CommandLine.h"

#include <cstdio>
#include <cstdlib>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

namespace velumo
{

namespace
{

void describeOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Mixes a color and writes its HTML and CSS code for web pages."));
    // Qt's own options are single-dash words such as -platform; read as letters
    // they would spell -h or -v (-platformpluginpath, -reverse).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
}

} // namespace

void answerHelpAndVersion(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    describeOptions(parser);
    // Qt's options are still among the arguments, so an unknown one is no error yet.
    parser.parse(arguments);
    const bool version = parser.isSet(QStringLiteral("version"));
    if (!version && !parser.isSet(QStringLiteral("help")))
        return;
    // The usage line names the program through an application object; this
    // one opens no display.
    const QCoreApplication answering(argc, argv);
    if (version)
        parser.showVersion();
    parser.showHelp(EXIT_SUCCESS);
}

void rejectUnknownArguments(const QCoreApplication &app)
{
    QCommandLineParser parser;
    describeOptions(parser);
    parser.process(app);
    const QStringList extra = parser.positionalArguments();
    if (extra.isEmpty())
        return;
    std::fprintf(stderr, "%s: Unexpected argument '%s'.\n",
                 qPrintable(QCoreApplication::applicationName()), qPrintable(extra.first()));
    std::exit(EXIT_FAILURE);
}

} // namespace velumo
