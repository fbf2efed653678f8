#pragma once

// Marks a text for lupdate without Qt: token for token Qt's own definition,
// so that a file which includes Qt as well sees the same macro twice.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
