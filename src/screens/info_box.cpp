// The information box: the author's contact lines and the disclaimer, shown
// until a key or a mouse press.
#include "screens/info_box.h"

#include "author_config.h"
#include "bank/globals.h"
#include "study/grading.h"
#include "study/key_wait.h"

int AuthorInfo(VCOBJ) {
  help = vcWinOpenX(2, 5, 16, 70, " Information ", VCW_SHADOW, 0, 0, vcBorderFromID(1),
                    vcColorFromID(2));
  // Without the box the lines would land in the control window.
  if (help == nullptr) return 0;

  const int A = (vc.bg * vc.cyan + vc.bold) | vc.white;
  const int B = (vc.bg * vc.cyan + vc.bold) | vc.brown;
  vcAtSayX(0, 1, "You can contact the author at the address below:", A, VC_DEFAULT_OUT, 0);
  vcAtSayX(3, 5, VEK_AUTHOR_NAME, A, VC_DEFAULT_OUT, 0);
  vcAtSayX(4, 5, VEK_AUTHOR_STREET, A, VC_DEFAULT_OUT, 0);
  vcAtSayX(5, 5, VEK_AUTHOR_CITY, A, VC_DEFAULT_OUT, 0);
  vcAtSayX(6, 5, "Phone: " VEK_AUTHOR_PHONE, A, VC_DEFAULT_OUT, 0);
  vcAtSayX(8, 5, "E-mail: " VEK_AUTHOR_EMAIL, A, VC_DEFAULT_OUT, 0);
  vcAtSayX(10, 1, "User hereby agrees to use \"VEK Test\" as is", B, VC_DEFAULT_OUT, 0);
  vcAtSayX(11, 1, "without any warranties or guarantees.", B, VC_DEFAULT_OUT, 0);

  get_a_key();
  vcWinClose(help);
  return 0;
}
