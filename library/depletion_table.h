#pragma once

namespace library {

/// Writes REFA.DAT from the source-depletion integral, with the transport model's own sigma_z:
///
///     airborne fraction = exp(-(VD / U) sqrt(2 / pi) I)
///     I = the integral from the source to the distance of exp(-height^2 / (2 sigma_z^2)) / sigma_z
void write_depletion_table();

}  // namespace library
