#pragma once

#include <QString>

/// The Watch Wizard's refresh interval, as its seconds box holds it. The box takes digits only
/// and holds 30 at least once the user leaves it. After a reload the wizard waits the interval
/// and one second more, as its wait counts to the whole second past the interval.
namespace WizardInterval {

inline constexpr int DefaultSeconds = 60;
inline constexpr int LeastSeconds = 30;
/// About 24 days: the longest wait a timer takes.
inline constexpr int MostSeconds = 2147482;

/// The whole seconds at the start of the box's text; 0 when it holds none. Longer intervals
/// count as the longest.
int seconds(const QString &text);
/// The box's text once the user leaves it: under 30 becomes "30".
QString afterLeaving(const QString &text);
/// The wait after a reload in milliseconds, a second being `secondMs` long. While the box holds
/// no number above 0 (the user is still typing one) the wait is the least interval's.
int waitMs(const QString &text, int secondMs = 1000);

} // namespace WizardInterval
