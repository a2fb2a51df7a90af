/*
 * Creates the fixed design parts with no browser control or window.
 */
#include "TDesignModel.h"

TDesignModel::TDesignModel() {
  CreateDesignParts(nullptr, nullptr);
}
