// SPDX-License-Identifier: GPL-3.0-or-later
// The shared object of the position-independence check: the libraries linked whole bring its code.
