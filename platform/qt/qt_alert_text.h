#pragma once
// An alert's message as its box shows it. The box breaks its lines between words and after a
// path's slashes only, so one stretch of text wider than the box (a long file name) would run
// past its edge: such a stretch may break anywhere instead.
#include <QFontMetrics>
#include <QString>

// The text with a zero-width space between the characters of every stretch that has no break
// of its own and is wider than maxWidth in metrics' font; every other text is returned as it is.
QString qtAlertText(const QString& text, const QFontMetrics& metrics, int maxWidth);
