/*
 * Decides from the arguments alone whether to print a text and end or go on to the window; answer
 * acts on what read finds.
 */
#include "platform/window_arguments.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace window_arguments {

request read(int argc, char** argv) {
    // Skips argv[0], the program's name. Only whole arguments match, so "--helpme" still opens the
    // window.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) return request::help;
        if (std::strcmp(argv[i], "--version") == 0) return request::version;
    }
    return request::window;
}

QString usage_text(const QString& program, const QString& description, const QString& help_page) {
    return QStringLiteral("usage: ") + program + QStringLiteral(" [--help | --version]\n\n") +
           description +
           QStringLiteral(
               "\n"
               "  --help     show this text\n"
               "  --version  show the version\n"
               "\n"
               "Help page: ") +
           help_page + u'\n';
}

std::optional<int> answer(int& argc, char** argv, QString (*usage)(), const char* version) {
    switch (read(argc, argv)) {
        case request::window: return std::nullopt;
        case request::help: {
            // Must exist while usage() runs. Qt allows one application object at a time, so it is
            // made only in this case.
            const QCoreApplication core(argc, argv);
            std::fputs(usage().toLocal8Bit().constData(), stdout);
            return 0;
        }
        case request::version: std::fputs(version, stdout); return 0;
    }
    return std::nullopt;
}

}  // namespace window_arguments
