/*
 * Holds one shared flag, initially 0, behind a reference-returning function.
 */
#include "records/new_record_batch.h"

namespace records {

int& NewRecordBatch() {
    static int g_newRecordBatch = 0;
    return g_newRecordBatch;
}

}  // namespace records
