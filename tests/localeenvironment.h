// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMetaType>

#include <optional>

// Sets LC_ALL, LC_MESSAGES and LANG for the life of the object (nullopt: unset), and puts
// back what was there.
class LocaleEnvironment {
public:
    // Each variable that is set is saved before being overwritten, so the destructor can put back
    // exactly what was there. A variable that was unset stays nullopt in m_saved and is unset
    // again on the way out.
    LocaleEnvironment(const std::optional<QByteArray> &all,
                      const std::optional<QByteArray> &messages,
                      const std::optional<QByteArray> &lang)
    {
        const std::optional<QByteArray> values[] = {all, messages, lang};
        for (int i = 0; i < Count; ++i) {
            if (qEnvironmentVariableIsSet(Names[i]))
                m_saved[i] = qgetenv(Names[i]);
            set(i, values[i]);
        }
    }
    // Only LANG set.
    explicit LocaleEnvironment(const QByteArray &lang)
        : LocaleEnvironment(std::nullopt, std::nullopt, lang)
    {}
    // Restores all three variables, whatever they were changed to while the object lived.
    ~LocaleEnvironment()
    {
        for (int i = 0; i < Count; ++i)
            set(i, m_saved[i]);
    }
    // Copies are deleted so that only one object restores the saved values.
    LocaleEnvironment(const LocaleEnvironment &) = delete;
    LocaleEnvironment &operator=(const LocaleEnvironment &) = delete;

private:
    static constexpr int Count = 3;
    static constexpr const char *Names[Count] = {"LC_ALL", "LC_MESSAGES", "LANG"};

    static void set(int i, const std::optional<QByteArray> &value)
    {
        if (value)
            qputenv(Names[i], *value);
        else
            qunsetenv(Names[i]);
    }

    std::optional<QByteArray> m_saved[Count];
};

// Lets std::optional<QByteArray> travel in a QVariant, which QTest data columns of that type need.
Q_DECLARE_METATYPE(std::optional<QByteArray>)
