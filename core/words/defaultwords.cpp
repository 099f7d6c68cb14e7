// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/words/defaultwords.h"

#include "core/words/builtinsets.h"

// Asks BuiltInSets::words for the fallback code, so the en-US set is read once per run and later
// calls reuse it.
QStringList defaultWordSet()
{
    return BuiltInSets::words(QLatin1String(BuiltInSets::Fallback));
}

bool isDefaultWordSetFile(const QByteArray &bytes)
{
    return BuiltInSets::isBuiltInSetFile(bytes, QLatin1String(BuiltInSets::Fallback));
}
