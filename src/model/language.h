#pragma once

namespace tornivo {

/// The values are those of the settings file.
enum class Language { English = 1, German = 2, French = 3, Danish = 4 };

} // namespace tornivo
