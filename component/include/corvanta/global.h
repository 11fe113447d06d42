#pragma once

#include <QtCore/qglobal.h>

#if defined(CORVANTA_BUILD_LIBRARY)
#define CORVANTA_EXPORT Q_DECL_EXPORT
#else
#define CORVANTA_EXPORT Q_DECL_IMPORT
#endif
