// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

// The maker's addresses, fixed in the program.
namespace Addresses {

inline constexpr char WebSite[] = "https://www.quillet.example/";
inline constexpr char OrderPage[] = "https://www.quillet.example/order/";
inline constexpr char DownloadPage[] = "https://www.quillet.example/download/";
inline constexpr char UpdateFeed[] = "https://www.quillet.example/Updates/vorbly.xml";
inline constexpr char AuthorMail[] = "mailto:author@quillet.example";

// The update feed's address; the environment variable VORBLY_UPDATE_URL points it at a
// mirror or a test server.
inline QUrl updateFeed()
{
    const QString overridden = qEnvironmentVariable("VORBLY_UPDATE_URL");
    return QUrl(overridden.isEmpty() ? QString::fromLatin1(UpdateFeed) : overridden);
}

} // namespace Addresses
