// SPDX-License-Identifier: GPL-3.0-or-later
// Any reply body as the update feed: the reader, the version test and the offer text.

#include "core/update/feed.h"
#include "fuzz/check.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The update window reads no more than this.
    if (size > size_t(Feed::MaxBodyBytes))
        return 0;
    const QString document =
        QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const Feed::Contents feed = Feed::read(document);

    // Each element is text that stands in the document between its two tags.
    for (const auto &[name, value] : {std::pair{QStringLiteral("CurrentVersion"), feed.version},
                                      std::pair{QStringLiteral("Description"), feed.description}}) {
        if (!value.isEmpty())
            FUZZ_CHECK(document.contains(Feed::startTag(name) + value + Feed::endTag(name),
                                         Qt::CaseInsensitive));
        FUZZ_CHECK(!value.contains(Feed::endTag(name), Qt::CaseInsensitive));
    }

    // The version test: a field that is not there reads as 0, as one that holds no number.
    FUZZ_CHECK(Feed::isCurrentVersion(feed.version, 1, 5, 0) ==
               Feed::isCurrentVersion(feed.version + QStringLiteral(".x"), 1, 5, 0));
    // Whatever follows the three numbers, the version they name is current.
    if (size >= 3) {
        const int major = data[0], minor = data[1], bug = data[2];
        const QString prefix = QStringLiteral("%1.%2.%3.").arg(major).arg(minor).arg(bug);
        FUZZ_CHECK(Feed::isCurrentVersion(prefix + document, major, minor, bug));
        FUZZ_CHECK(!Feed::isCurrentVersion(prefix + document, major, minor, bug + 1));
    }
    const QString message = Feed::offerMessage(feed.version, QStringLiteral("1.5.0"), feed.free);
    FUZZ_CHECK(message.contains(feed.version));
    return 0;
}
