// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

/// \file
/// The export macro of the Corvanta library.
#pragma once

#include <QtCore/qglobal.h>

/// \namespace corvanta
/// The Corvanta library: the Corvantav1 button and the settings records it is made from.

/// \def CORVANTA_EXPORT
/// Marks the library's public API: exported when the library is built, imported by its users.
#if defined(CORVANTA_BUILD_LIBRARY)
#define CORVANTA_EXPORT Q_DECL_EXPORT
#else
#define CORVANTA_EXPORT Q_DECL_IMPORT
#endif
