// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/services.h"

#include <memory>

class AudioOutput;

// The Qt implementations of the services, made on first use. While it lives it is the
// provider of Services; destroying it stops the speech engine's thread, so the application
// keeps it for as long as its windows.
class QtServices final : public ServiceProvider {
    Q_DISABLE_COPY_MOVE(QtServices)

public:
    QtServices();
    ~QtServices() override;

    Speech &speech() override;
    SoundPlayer &sound() override;
    Messages &messages() override;
    FileDialogs &files() override;
    Desktop &desktop() override;
    PrintDialogs &printing() override;

    // The one audio output that speech and sounds play through.
    AudioOutput &audio();

private:
    template<typename Implementation, typename Interface>
    static Interface &made(std::unique_ptr<Interface> &slot);

    std::unique_ptr<AudioOutput> m_audio;
    std::unique_ptr<Speech> m_speech;
    std::unique_ptr<SoundPlayer> m_sound;
    std::unique_ptr<Messages> m_messages;
    std::unique_ptr<FileDialogs> m_files;
    std::unique_ptr<Desktop> m_desktop;
    std::unique_ptr<PrintDialogs> m_printing;
};
