// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/speechrenderer.h"

struct cst_voice_struct;

// English speech from the flite library, rendered in this process in a few milliseconds:
// the voices "kal16" and "slt".
class FliteRenderer final : public SpeechRenderer {
    Q_DISABLE_COPY_MOVE(FliteRenderer)

public:
    FliteRenderer();
    ~FliteRenderer() override;

    QString engine() const override;
    QStringList voices(const QString &language) const override;
    bool setVoice(const QString &language, const QString &voice) override;
    RenderedSpeech render(const QString &text, double rate) override;

    // The length a word is stretched to at rate (-1 to 1): half at the fastest, twice at
    // the slowest, where flite's speech is still clear.
    static double durationStretch(double rate);

private:
    cst_voice_struct *m_voice = nullptr;
};
