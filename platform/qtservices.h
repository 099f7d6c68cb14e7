// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/services.h"

#include <memory>

class AudioOutput;
class QtSpeech;

// The Qt implementations of the services, made on first use. While it lives it is the
// provider of Services; destroying it stops the speech and sound threads, so the application
// keeps it for as long as its windows. A process that ends through exit() stops them too.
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
    PhonemeSource &phonemes() override;

    // The one audio output that speech and sounds play through.
    AudioOutput &audio();

private:
    // Ends the speech and sound threads, each within a bounded time; also at exit(). False
    // when one of them did not end in time.
    bool stopWorkers();

    template<typename Implementation, typename Interface>
    static Interface &made(std::unique_ptr<Interface> &slot);

    std::unique_ptr<AudioOutput> m_audio;
    std::unique_ptr<QtSpeech> m_speech;
    std::unique_ptr<SoundPlayer> m_sound;
    std::unique_ptr<Messages> m_messages;
    std::unique_ptr<FileDialogs> m_files;
    std::unique_ptr<Desktop> m_desktop;
    std::unique_ptr<PrintDialogs> m_printing;
    std::unique_ptr<PhonemeSource> m_phonemes;
};
