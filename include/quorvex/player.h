/* The player library's display devices, and hardware decode cards. Both need a companion library;
 * see ZAFO_DVR_LoadAdditionalLib. */
#ifndef QUORVEX_PLAYER_H
#define QUORVEX_PLAYER_H

#include <quorvex/types.h>

/** Where and how a decode card shows a channel. The card's library gives the words their meaning. */
typedef struct ZAFO_DVR_CARD_DISPLAY {
    uint32_t dwWords[7];
} ZAFO_DVR_CARD_DISPLAY;

/** Loads the player library and has it list the display devices. Once loaded, the library stays until
 *  ZAFO_DVR_ReleaseDDrawDevice, even when the listing fails.
 *  Errors: ZAFO_ERR_LOAD_PLAYER, ZAFO_ERR_PLAYER_FUNCTION, ZAFO_ERR_PLAYER_CALL. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InitDDrawDevice(void);

/** Undoes one ZAFO_DVR_InitDDrawDevice.
 *  Errors: ZAFO_ERR_CALL_ORDER when there is none to undo, or when the player library lacks the function,
 *  in which case the library stays loaded. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ReleaseDDrawDevice(void);

/** Returns the number of display devices, or -1.
 *  Errors: ZAFO_ERR_CALL_ORDER while the player library is not loaded. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_GetDDrawDeviceTotalNums(void);

/** Chooses dwDevice, the display device by its number, on which the player with port lPort draws.
 *  Errors: ZAFO_ERR_CALL_ORDER while the player library is not loaded, ZAFO_ERR_PLAYER_CALL. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetDDrawDevice(int32_t lPort, uint32_t dwDevice);

/* A call below that fails with ZAFO_ERR_CARD_CALL leaves the card's own code for
 * ZAFO_DVR_GetCardLastError_Card. ZAFO_ERR_CALL_ORDER means that the cards are not initialised, or that
 * their library lacks the function. */

/** Initialises the decode cards and opens all their channels. pChannelCount, which may be NULL, receives
 *  their number. A second call only reports it again.
 *  Errors: ZAFO_ERR_LOAD_CARD, ZAFO_ERR_CARD_FUNCTION, ZAFO_ERR_CARD_CALL. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InitDevice_Card(uint32_t* pChannelCount);

/** Closes the channels and releases the cards. A live view that still uses one no longer shows anything. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ReleaseDevice_Card(void);

/** Sets up the cards' display surface with dwFirst and dwSecond, two values of the card library's own. Before
 *  ZAFO_DVR_InitDevice_Card they are kept, and that call applies them unless dwFirst is 0.
 *  Errors: ZAFO_ERR_CARD_FUNCTION. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InitDDraw_Card(uint32_t dwFirst, uint32_t dwSecond);

/** Releases the cards' display surface and forgets its set-up. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ReleaseDDraw_Card(void);

/** Redraws the cards' display surface. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_RefreshSurface_Card(void);

/** Clears the cards' display surface. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ClearSurface_Card(void);

/** Restores the cards' display surface after it was lost. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_RestoreSurface_Card(void);

/** Returns the code of the latest call into the card library, 0 for a success, or 0xFFFFFFFF before
 *  ZAFO_DVR_Init. It does not clear the last error. */
ZAFO_API uint32_t ZAFO_CALL ZAFO_DVR_GetCardLastError_Card(void);

/** Sets how the cards announce a locked-up DSP. Their library receives dwFirst and dwSecond in reverse
 * order. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetDspErrMsg_Card(uint32_t dwFirst, uint32_t dwSecond);

/** Closes a channel, counted from 0, and resets its DSP. The channel stays closed until the cards are
 *  released and initialised again.
 *  Errors: ZAFO_ERR_PARAMETER when there is no such channel. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ResetDSP_Card(int32_t lChannel);

/** Has the card library write the serial number of a channel's card to pSerialNumber, in its own form.
 *  Errors: ZAFO_ERR_PARAMETER when there is no such channel. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetSerialNum_Card(int32_t lChannel, void* pSerialNumber);

#endif
