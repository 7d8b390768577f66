// g_newRecordBatch: 1 while the new-record wizard, enrolment or import saves a new record
// through the main view's document, 0 otherwise; the view lets File > Save act during such a
// save whatever screen is shown.
#pragma once

namespace records {

int& NewRecordBatch();

// Sets the flag for the life of a scope.
class ScopedNewRecordBatch {
  public:
    ScopedNewRecordBatch() { NewRecordBatch() = 1; }
    ~ScopedNewRecordBatch() { NewRecordBatch() = 0; }
    ScopedNewRecordBatch(const ScopedNewRecordBatch&) = delete;
    ScopedNewRecordBatch& operator=(const ScopedNewRecordBatch&) = delete;
};

}  // namespace records
