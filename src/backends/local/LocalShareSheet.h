// The share sheet of a computer that has none: it shows the picture, the message and where the file is.
#pragma once

#include "platform/services/ShareSheet.h"

namespace local {

class LocalShareSheet : public ShareSheet {
 public:
  void Share(const Item& item) override;
};

}  // namespace local
