// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/services.h"
#include "core/speech/speechsettings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

// Edit > Preferences...: the learner chooses the engine, the voice, the speaking rate and
// the volume, and the help after a miss. "Try" lets them hear a choice before keeping it; OK saves
// the choice to its file and applies it, Cancel leaves the voice as it was.
class SpeechSettingsDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SpeechSettingsDialog)

public:
    static constexpr char SampleWord[] = "elephant";
    // The sliders' steps: tenths of the rate's and the volume's ranges.
    static constexpr int Steps = 10;

    // Asks the speech service for its voices and fills the boxes as they come; meanwhile the
    // boxes hold the choice in force. current is that choice; OK saves to path.
    SpeechSettingsDialog(const SpeechSettings &current, const QString &path,
                         QWidget *parent = nullptr);

    SpeechSettings chosen() const;

    QComboBox *engineBox() const { return m_engineBox; }
    QComboBox *voiceBox() const { return m_voiceBox; }
    QSlider *rateSlider() const { return m_rateSlider; }
    QSlider *volumeSlider() const { return m_volumeSlider; }
    QPushButton *tryEngineButton() const { return m_tryEngineButton; }
    QPushButton *tryVoiceButton() const { return m_tryVoiceButton; }
    QPushButton *slowButton() const { return m_slowButton; }
    QCheckBox *copyWordBox() const { return m_copyWordBox; }
    QCheckBox *hintsBox() const { return m_hintsBox; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    // The interface's language: the desktop's (no data) or one of InterfaceLanguage::codes().
    // It is kept in its own file beside path's and takes effect at the next start.
    QComboBox *interfaceLanguageBox() const { return m_languageBox; }
    // Says which environment variables override the choice; hidden when none is set.
    QLabel *environmentNote() const { return m_environmentNote; }
    // Shown while voices are still being looked for.
    QLabel *searchNote() const { return m_searchNote; }

    void accept() override;
    void reject() override;

signals:
    // OK was pressed: the choice is applied (and saved, unless that failed and was told).
    void settingsChosen(const SpeechSettings &settings);

private:
    void showVoices(const QList<VoiceChoice> &voices, bool complete);
    void showVoicesOf(const QString &engine, const QString &selected);
    void trySample();
    void keepInterfaceLanguage();

    SpeechSettings m_current;
    QString m_path;
    QString m_languagePath;
    QString m_savedLanguage;
    QList<VoiceChoice> m_voices;
    bool m_tried = false;

    QLabel *m_environmentNote = nullptr;
    QLabel *m_searchNote = nullptr;
    QComboBox *m_engineBox = nullptr;
    QComboBox *m_voiceBox = nullptr;
    QComboBox *m_languageBox = nullptr;
    QSlider *m_rateSlider = nullptr;
    QSlider *m_volumeSlider = nullptr;
    QPushButton *m_tryEngineButton = nullptr;
    QPushButton *m_tryVoiceButton = nullptr;
    QPushButton *m_slowButton = nullptr;
    QCheckBox *m_copyWordBox = nullptr;
    QCheckBox *m_hintsBox = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
