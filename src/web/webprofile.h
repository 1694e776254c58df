#pragma once

class QWebEngineProfile;

/// The program's one persistent web profile, kept in the program folder so cookies (a broker
/// login) survive a restart; its cache lies in the user's cache folder. Qt's default profile is
/// off the record, so it is never used.
namespace WebProfile {
QWebEngineProfile *instance();
/// Deletes the profile; every page using it must be gone first.
void release();
} // namespace WebProfile
