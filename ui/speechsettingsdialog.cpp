// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/speechsettingsdialog.h"

#include "core/i18n/interfacelanguage.h"
#include "ui/windowing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The item data of "Automatic" in both boxes: no engine or voice named.
const QString Automatic;

// Builds one sentence for each speech variable set in the process environment, joined by two
// spaces; with neither set the text is empty and the constructor hides the note.
QString environmentText()
{
    QStringList notes;
    if (qEnvironmentVariableIsSet("VORBLY_SPEECH_ENGINE"))
        notes.append(
            SpeechSettingsDialog::tr("The environment variable VORBLY_SPEECH_ENGINE chooses the "
                                     "engine; the choice here applies when it is not set."));
    if (qEnvironmentVariableIsSet("VORBLY_SPEECH_VOICE"))
        notes.append(
            SpeechSettingsDialog::tr("The environment variable VORBLY_SPEECH_VOICE chooses the "
                                     "voice; the choice here applies when it is not set."));
    return notes.join(QLatin1String("  "));
}

// Both sliders share a page step of 2 and ticks every Steps / 2, that is 5 positions.
QSlider *slider(int minimum, int maximum, int value, const QString &name, QWidget *parent)
{
    auto *s = new QSlider(Qt::Horizontal, parent);
    s->setRange(minimum, maximum);
    s->setPageStep(2);
    s->setTickPosition(QSlider::TicksBelow);
    s->setTickInterval(SpeechSettingsDialog::Steps / 2);
    s->setValue(value);
    s->setAccessibleName(name);
    return s;
}

// Turns a setting into a slider position, rounding half away from zero: a rate of 0.34 gives
// lround(3.4) = 3, 0.25 gives 3, and -1.0 gives -10.
int steps(double value)
{
    return int(std::lround(value * SpeechSettingsDialog::Steps));
}

} // namespace

// m_languagePath names InterfaceLanguage::FileName in the same folder as path; the saved language
// is loaded in the initializer list so the language box can select it below.
SpeechSettingsDialog::SpeechSettingsDialog(const SpeechSettings &current, const QString &path,
                                           QWidget *parent)
    : QDialog(parent)
    , m_current(current)
    , m_path(path)
    , m_languagePath(QFileInfo(path).dir().filePath(QLatin1String(InterfaceLanguage::FileName)))
    , m_savedLanguage(InterfaceLanguage::load(m_languagePath))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Speech"));
    setPlainWindowFlags(this, WindowButton::Close);
    setWindowModality(Qt::ApplicationModal);

    m_environmentNote = new QLabel(environmentText(), this);
    m_environmentNote->setWordWrap(true);
    m_environmentNote->setTextFormat(Qt::PlainText);
    // The note takes no space when no variable overrides the choice.
    m_environmentNote->setVisible(!m_environmentNote->text().isEmpty());

    m_searchNote = new QLabel(tr("Looking for the voices on this computer..."), this);
    m_searchNote->setAccessibleName(m_searchNote->text());

    m_engineBox = new QComboBox(this);
    m_engineBox->setAccessibleName(tr("Engine"));
    m_voiceBox = new QComboBox(this);
    m_voiceBox->setAccessibleName(tr("Voice"));
    m_tryEngineButton = new QPushButton(tr("Try"), this);
    m_tryEngineButton->setAccessibleName(tr("Try the engine"));
    m_tryVoiceButton = new QPushButton(tr("Try"), this);
    m_tryVoiceButton->setAccessibleName(tr("Try the voice"));

    // Home on the slider reaches "slow" from the keyboard; the button does it for a click.
    m_rateSlider = slider(-Steps, Steps, steps(current.rate), tr("Speaking rate"), this);
    m_slowButton = new QPushButton(tr("Slow"), this);
    m_volumeSlider = slider(0, Steps, steps(current.volume), tr("Volume"), this);

    m_copyWordBox = new QCheckBox(tr("Type the word once after it is shown"), this);
    m_copyWordBox->setChecked(current.copyWord);
    m_hintsBox = new QCheckBox(tr("Show letters already right"), this);
    m_hintsBox->setChecked(current.hints);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_okButton = buttons->button(QDialogButtonBox::Ok);
    m_cancelButton = buttons->button(QDialogButtonBox::Cancel);

    auto row = [](QWidget *control, QWidget *button) {
        auto *line = new QHBoxLayout;
        line->addWidget(control, 1);
        line->addWidget(button);
        return line;
    };
    auto *rate = new QHBoxLayout;
    rate->addWidget(new QLabel(tr("slow"), this));
    rate->addWidget(m_rateSlider, 1);
    rate->addWidget(new QLabel(tr("fast"), this));
    rate->addWidget(m_slowButton);

    auto *form = new QFormLayout;
    form->addRow(tr("Engine:"), row(m_engineBox, m_tryEngineButton));
    form->addRow(tr("Voice:"), row(m_voiceBox, m_tryVoiceButton));
    form->addRow(tr("Speaking rate:"), rate);
    form->addRow(tr("Volume:"), m_volumeSlider);
    m_languageBox = new QComboBox(this);
    m_languageBox->addItem(tr("System default"), QString());
    for (const QString &code : InterfaceLanguage::codes())
        m_languageBox->addItem(InterfaceLanguage::nativeName(code), code);
    // findData gives -1 when the saved code is not among the codes offered, and max with 0 falls
    // back to System default.
    m_languageBox->setCurrentIndex(std::max(0, m_languageBox->findData(m_savedLanguage)));
    form->addRow(tr("Interface language:"), m_languageBox);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_environmentNote);
    layout->addWidget(m_searchNote);
    layout->addLayout(form);
    layout->addWidget(m_copyWordBox);
    layout->addWidget(m_hintsBox);
    layout->addWidget(buttons);
    setMinimumWidth(420);

    // Until the voices come, the boxes hold the choice in force, so that OK keeps it.
    m_engineBox->addItem(tr("Automatic"), Automatic);
    if (!current.engine.isEmpty())
        m_engineBox->addItem(current.engine, current.engine);
    // Selects the last item: the named engine when there is one, otherwise Automatic; the voice
    // box below does the same.
    m_engineBox->setCurrentIndex(m_engineBox->count() - 1);
    m_voiceBox->addItem(tr("Automatic"), Automatic);
    if (!current.voice.isEmpty())
        m_voiceBox->addItem(current.voice, current.voice);
    m_voiceBox->setCurrentIndex(m_voiceBox->count() - 1);
    m_voiceBox->setEnabled(!current.engine.isEmpty());
    // Finding them can take seconds (speech-dispatcher starts), or never end.
    Services::speech().findVoices(this, [this](const QList<VoiceChoice> &voices, bool complete) {
        showVoices(voices, complete);
    });

    // A new engine rebuilds the voice box with Automatic selected, since the old engine's voice is
    // not one of its own; showVoices blocks this signal while it rebuilds, so it sets both choices
    // itself.
    connect(m_engineBox, &QComboBox::currentIndexChanged, this,
            [this] { showVoicesOf(m_engineBox->currentData().toString(), Automatic); });
    connect(m_tryEngineButton, &QPushButton::clicked, this, &SpeechSettingsDialog::trySample);
    connect(m_tryVoiceButton, &QPushButton::clicked, this, &SpeechSettingsDialog::trySample);
    connect(m_slowButton, &QPushButton::clicked, this,
            [this] { m_rateSlider->setValue(m_rateSlider->minimum()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &SpeechSettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SpeechSettingsDialog::reject);
}

void SpeechSettingsDialog::showVoices(const QList<VoiceChoice> &voices, bool complete)
{
    m_voices = voices;
    m_searchNote->setVisible(!complete);
    // What the boxes show stays chosen, unless it does not speak here.
    const QString engine = m_engineBox->currentData().toString();
    const QString voice = m_voiceBox->currentData().toString();
    // Without the blocker, clear() and addItem would fire currentIndexChanged and the connected
    // lambda would reset the voice to Automatic, losing the remembered one.
    const QSignalBlocker blocker(m_engineBox);
    m_engineBox->clear();
    m_engineBox->addItem(tr("Automatic"), Automatic);
    // Each engine appears once, in the order of its first voice in the list.
    for (const VoiceChoice &choice : std::as_const(m_voices)) {
        if (m_engineBox->findData(choice.engine) < 0)
            m_engineBox->addItem(choice.engine, choice.engine);
    }
    // One that may be among the voices still to come is kept for now.
    if (!complete && !engine.isEmpty() && m_engineBox->findData(engine) < 0)
        m_engineBox->addItem(engine, engine);
    // found is 0 for Automatic and -1 when the engine is gone, as in a complete list that lacks
    // it; either way the box shows Automatic and the voice falls back to Automatic, and only found
    // > 0 keeps the voice.
    const int found = m_engineBox->findData(engine);
    m_engineBox->setCurrentIndex(std::max(0, found));
    showVoicesOf(m_engineBox->currentData().toString(), found > 0 ? voice : Automatic);
    // While the search goes on, a remembered voice not yet reported is added back and selected, so
    // OK does not drop it.
    if (!complete && found > 0 && m_voiceBox->findData(voice) < 0) {
        m_voiceBox->addItem(voice, voice);
        m_voiceBox->setCurrentIndex(m_voiceBox->count() - 1);
    }
}

void SpeechSettingsDialog::showVoicesOf(const QString &engine, const QString &selected)
{
    m_voiceBox->clear();
    m_voiceBox->addItem(tr("Automatic"), Automatic);
    for (const VoiceChoice &voice : std::as_const(m_voices)) {
        // An empty engine (Automatic) lists no voices, leaving only Automatic in the box.
        if (!engine.isEmpty() && voice.engine == engine)
            m_voiceBox->addItem(voice.voice, voice.voice);
    }
    // A selected voice not in the list gives -1 from findData, so Automatic is chosen.
    m_voiceBox->setCurrentIndex(std::max(0, m_voiceBox->findData(selected)));
    // Without an engine named, the engine that starts picks its own voice.
    m_voiceBox->setEnabled(!engine.isEmpty());
}

SpeechSettings SpeechSettingsDialog::chosen() const
{
    SpeechSettings settings;
    settings.engine = m_engineBox->currentData().toString();
    settings.voice = m_voiceBox->currentData().toString();
    // Slider positions map back by dividing by Steps: rate position -10 gives -1.0 and volume
    // position 7 gives 0.7.
    settings.rate = double(m_rateSlider->value()) / Steps;
    settings.volume = double(m_volumeSlider->value()) / Steps;
    settings.copyWord = m_copyWordBox->isChecked();
    settings.hints = m_hintsBox->isChecked();
    return settings;
}

void SpeechSettingsDialog::trySample()
{
    const SpeechSettings settings = chosen();
    Speech &speech = Services::speech();
    // The choice is applied to the live speech service, not only to the sample; m_tried tells
    // reject() to put the choice in force back.
    speech.applySettings(settings);
    speech.sayWithRate(QLatin1String(SampleWord), settings.rate);
    m_tried = true;
}

void SpeechSettingsDialog::accept()
{
    const SpeechSettings settings = chosen();
    QString error;
    // A failed save is only reported: the choice is still applied and settingsChosen emitted, so
    // it holds for this session.
    if (!settings.save(m_path, &error)) {
        Services::messages().message(tr("Your speech settings could not be saved to %1.  %2")
                                         .arg(QDir::toNativeSeparators(m_path), error));
    }
    Services::speech().applySettings(settings);
    emit settingsChosen(settings);
    // The language is stored after the speech settings, and a failure there is reported without
    // stopping the dialog from closing.
    keepInterfaceLanguage();
    QDialog::accept();
}

void SpeechSettingsDialog::keepInterfaceLanguage()
{
    const QString chosen = m_languageBox->currentData().toString();
    // An unchanged choice writes nothing and shows no notice.
    if (chosen == m_savedLanguage)
        return;
    QString error;
    if (!InterfaceLanguage::save(m_languagePath, chosen, &error)) {
        Services::messages().message(tr("Your choice of language could not be saved to %1.  %2")
                                         .arg(QDir::toNativeSeparators(m_languagePath), error));
        return;
    }
    // Updated only after a successful write, so the saved language always matches what the file
    // holds.
    m_savedLanguage = chosen;
    // Every window takes its texts from the language in force when it was made.
    if (InterfaceLanguage::resolve(chosen, [](const char *name) {
            return qEnvironmentVariable(name);
        }) != interfaceLanguage())
        Services::messages().message(tr("The new language shows the next time Vorbly starts."));
}

void SpeechSettingsDialog::reject()
{
    // "Try" applied its choice for the moment; the voice goes back to the one in force.
    if (m_tried)
        Services::speech().applySettings(m_current);
    QDialog::reject();
}
