// The dataset file, DATASETS\<prefix>.SCR.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "datasets/model/dataset.h"

namespace datasets {

/// The text is cut short, or holds something that no dataset can.
class DatasetFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the dataset's choices leave unused is not kept: the other kind of plume values, entered
/// fractions beside a fixed food source, and release rates beyond the last source.
std::string dataset_text(Dataset dataset);

/// Throws DatasetFormatError.
Dataset parse_dataset(std::string_view text);

/// Replaces the file, which is wholly old or wholly new afterwards. Throws platform::FileError, and
/// DatasetFormatError, leaving the file as it was, when the text would not read back.
void save_dataset(std::string_view path, const Dataset& dataset);

/// Throws platform::FileError and DatasetFormatError.
Dataset load_dataset(std::string_view path);

/// What the chooser shows of a dataset.
struct DatasetSummary {
    DatasetName name;
    DateText date;
    std::array<LineText, 2> comments;
};

/// These two look only at the file's first words, and give nothing when those are missing. They cut a
/// word that is too long, so that a damaged dataset can still be found and deleted. The name alone, which
/// goes into files, gives nothing either when it holds a control character; the chooser shows one as a
/// glyph.
std::optional<DatasetSummary> read_dataset_summary(std::string_view text);
std::optional<std::string> read_dataset_name(std::string_view text);

}  // namespace datasets
