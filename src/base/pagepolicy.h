#pragma once

#include <QString>

/// The Content-Security-Policy that every page the program writes begins its head with, as a
/// meta element: the pages are local files, so whatever script got into one would run with a
/// local page's reach. No script of any kind, no plug-in, no base address, no form target;
/// frames none, except on pages whose frames are their point (the Multi Link pages), which may
/// frame web pages and the program's own files. A policy only holds for what follows it, and
/// only in the head, which is why it comes first there.
namespace PagePolicy {

enum class Frames { None, WebPagesAndOwnFiles };

/// The meta element, for a page that writes a head of its own.
QString meta(Frames frames);
/// A head holding only the meta element, for a page that has none.
QString head(Frames frames);

} // namespace PagePolicy
