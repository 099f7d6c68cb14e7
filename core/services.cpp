// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/services.h"

#include <QtGlobal>

namespace {

// The application's provider, not owned; null until setProvider() is called.
ServiceProvider *provider = nullptr;

// One installed fake per service, all null at start; a non-null fake wins over the provider in
// every lookup.
struct Fakes {
    Speech *speech = nullptr;
    SoundPlayer *sound = nullptr;
    Messages *messages = nullptr;
    FileDialogs *files = nullptr;
    Desktop *desktop = nullptr;
    PrintDialogs *printing = nullptr;
    PhonemeSource *phonemes = nullptr;
} fakes;

class NoPhonemes final : public PhonemeSource {
public:
    std::optional<QString> phonemes(const QString &, const QString &) override { return {}; }
};

// A function-local static, made on first use and shared by the ServiceProvider default and the
// case with no provider.
NoPhonemes &noPhonemes()
{
    static NoPhonemes none;
    return none;
}

// Shared by the six required services: the fake first, then the provider's factory through the
// member pointer. With neither, qFatal stops the program and names the service.
template<typename Interface>
Interface &lookUp(Interface *fake, Interface &(ServiceProvider::*make)(), const char *name)
{
    if (fake)
        return *fake;
    if (!provider)
        qFatal("No %s service: the application sets a provider before it uses one", name);
    return (provider->*make)();
}

} // namespace

namespace Services {

Speech &speech()
{
    return lookUp(fakes.speech, &ServiceProvider::speech, "speech");
}
SoundPlayer &sound()
{
    return lookUp(fakes.sound, &ServiceProvider::sound, "sound");
}
Messages &messages()
{
    return lookUp(fakes.messages, &ServiceProvider::messages, "messages");
}
FileDialogs &files()
{
    return lookUp(fakes.files, &ServiceProvider::files, "file dialog");
}
Desktop &desktop()
{
    return lookUp(fakes.desktop, &ServiceProvider::desktop, "desktop");
}
PrintDialogs &printing()
{
    return lookUp(fakes.printing, &ServiceProvider::printing, "print dialog");
}

// Unlike the other lookups this is never fatal: without a fake or a provider it answers with the
// source whose phonemes() is always nullopt.
PhonemeSource &phonemes()
{
    if (fakes.phonemes)
        return *fakes.phonemes;
    return provider ? provider->phonemes() : noPhonemes();
}

// Only the pointer is stored; the provider must outlive every use of the services, or be cleared
// with nullptr first.
void setProvider(ServiceProvider *newProvider)
{
    provider = newProvider;
}

void install(Speech *fake)
{
    fakes.speech = fake;
}
void install(SoundPlayer *fake)
{
    fakes.sound = fake;
}
void install(Messages *fake)
{
    fakes.messages = fake;
}
void install(FileDialogs *fake)
{
    fakes.files = fake;
}
void install(Desktop *fake)
{
    fakes.desktop = fake;
}
void install(PrintDialogs *fake)
{
    fakes.printing = fake;
}

void install(PhonemeSource *fake)
{
    fakes.phonemes = fake;
}

} // namespace Services

// The default for providers that override nothing: the same shared source, which always answers
// nullopt.
PhonemeSource &ServiceProvider::phonemes()
{
    return noPhonemes();
}
