#pragma once

#include "base/settingkey.h"

#include <QString>
#include <optional>

/// The first-use notice of a realtime-quote link: the services need an account, so the first
/// click asks whether to open the service's home page to set one up. The setting holds
/// RealtimeNoticeShown once the question was asked.
struct RealtimeNotice {
    TextKey setting;
    /// Text of the Yes/No message.
    QString message;
    /// The service's home page: the link's host with no path.
    QString homeAddress;
};

inline constexpr const char *RealtimeNoticeShown = "Done";

/// The notice of link `index`, by the service its catalogue row names; none for other links.
std::optional<RealtimeNotice> RealtimeNoticeFor(int index);
