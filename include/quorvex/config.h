/* Reading and writing a device's configuration records by command number. The commands and their records
 * are in the headers of quorvex/config/. */
#ifndef QUORVEX_CONFIG_H
#define QUORVEX_CONFIG_H

#include <quorvex/types.h>

/** The most items that one batch call names. */
#define ZAFO_MAX_BATCH_ITEMS 256
/** The count that asks ZAFO_DVR_GetDeviceConfig for all items, with a command that has this form. */
#define ZAFO_ALL_ITEMS 0xFFFFFFFFu

/**
 * Reads one record. A device that is too old for the command is asked through older ones, where they exist.
 *
 * @param dwCommand        a ZAFO_CFG_GET_* command
 * @param lChannel         ignored by a command that is not per channel
 * @param lpOutBuffer      receives the command's record; need not be aligned
 * @param lpBytesReturned  receives the record's size, or dwOutBufferSize when older commands were used
 *
 * Errors: ZAFO_ERR_PARAMETER for an unknown command, a command that only writes (a ZAFO_CFG_SET_*), a NULL
 * pointer or too small a buffer; nothing is sent then. ZAFO_ERR_VERSION_MISMATCH when the device's record is
 * short or has another length word; ZAFO_ERR_BUFFER_TOO_SMALL when it is too long; ZAFO_ERR_UNSUPPORTED when
 * the device lacks the command.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDVRConfig(int32_t lUserID, uint32_t dwCommand, int32_t lChannel,
                                                   void* lpOutBuffer, uint32_t dwOutBufferSize,
                                                   uint32_t* lpBytesReturned);

/**
 * Writes one record: usually one that was read and then changed.
 *
 * @param dwCommand   a ZAFO_CFG_SET_* command
 * @param lpInBuffer  the command's record, with its dwSize, if it has one, set to its sizeof
 *
 * Errors: as ZAFO_DVR_GetDVRConfig, where a command that only reads (a ZAFO_CFG_GET_*) is
 * ZAFO_ERR_PARAMETER. A wrong dwSize is ZAFO_ERR_PARAMETER, or with some records ZAFO_ERR_VERSION_MISMATCH;
 * nothing is sent then.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetDVRConfig(int32_t lUserID, uint32_t dwCommand, int32_t lChannel,
                                                   const void* lpInBuffer, uint32_t dwInBufferSize);

/**
 * Reads the records of several items at once.
 *
 * @param dwCount       1 to ZAFO_MAX_BATCH_ITEMS (0 counts as 1), or ZAFO_ALL_ITEMS
 * @param lpInBuffer    the command's condition records, which name the items
 * @param lpStatusList  NULL, or receives an error code for each item, ZAFO_ERR_NONE for success
 * @param lpOutBuffer   receives the records. With ZAFO_ALL_ITEMS they follow a uint32_t that holds the
 *                      device's count, and are cut off where the buffer ends
 *
 * Errors: as ZAFO_DVR_GetDVRConfig. Most commands want both sizes to be exactly dwCount records. A bad user
 * ID is ZAFO_ERR_PARAMETER here.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDeviceConfig(int32_t lUserID, uint32_t dwCommand, uint32_t dwCount,
                                                      const void* lpInBuffer, uint32_t dwInBufferSize,
                                                      uint32_t* lpStatusList, void* lpOutBuffer,
                                                      uint32_t dwOutBufferSize);

/**
 * Writes the records of several items at once. The call can succeed while single items failed: see
 * lpStatusList. Arguments and errors are those of ZAFO_DVR_GetDeviceConfig, without ZAFO_ALL_ITEMS.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetDeviceConfig(int32_t lUserID, uint32_t dwCommand, uint32_t dwCount,
                                                      const void* lpInBuffer, uint32_t dwInBufferSize,
                                                      uint32_t* lpStatusList, const void* lpInParamBuffer,
                                                      uint32_t dwInParamBufferSize);

/**
 * Has the device carry out an action.
 *
 * @param dwCommand       a ZAFO_CONTROL_* command
 * @param lpInBuffer      the command's record; may be NULL when dwInBufferSize is 0
 * @param dwInBufferSize  the size of the command's record, or 0 to send the command without one
 *
 * Errors: ZAFO_ERR_PARAMETER for an unknown command, or a record that is missing, short or refused.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_RemoteControl(int32_t lUserID, uint32_t dwCommand,
                                                    const void* lpInBuffer, uint32_t dwInBufferSize);

#endif
