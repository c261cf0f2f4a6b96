// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt takes options of its own from the command line (-stylesheet, -reverse,
// -style, -platform, -display, ...), and neither program takes any of them:
// Qt is handed the program's name alone.

namespace mokupita {

class QtCommandLine {
public:
    // Keep the object as long as the Qt application object made from it, as
    // Qt requires of its arguments.
    QtCommandLine(int argc, char** argv)
        : m_argc(argc > 0 && argv[0] ? 1 : 0), m_argv{m_argc > 0 ? argv[0] : nullptr, nullptr}
    {
    }
    QtCommandLine(const QtCommandLine&) = delete;
    QtCommandLine& operator=(const QtCommandLine&) = delete;

    int& argc() { return m_argc; }
    char** argv() { return m_argv; }

private:
    int m_argc;
    char* m_argv[2];
};

}  // namespace mokupita
