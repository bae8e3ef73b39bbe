<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AfxFileDialog</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Cannot save %1.

%2</source>
        <translation>Impossible d&apos;enregistrer %1.

%2</translation>
    </message>
    <message>
        <source>Cannot open %1.

%2</source>
        <translation>Impossible d&apos;ouvrir %1.

%2</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CEditView</name>
    <message>
        <source>%1 on line %2</source>
        <translation>%1 à la ligne %2</translation>
    </message>
    <message>
        <source>The document</source>
        <translation>Le document</translation>
    </message>
    <message>
        <source>%1 holds a character that cannot be saved (%2).

Delete it and save again.</source>
        <translation>%1 contient un caractère qui ne peut pas être enregistré (%2).

Supprimez-le et enregistrez à nouveau.</translation>
    </message>
</context>
<context>
    <name>CException</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
    </message>
</context>
<context>
    <name>CFileException</name>
    <message>
        <source>No error occurred.</source>
        <translation>Aucune erreur ne s&apos;est produite.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The folder it is in does not exist, or the name is not valid.</source>
        <translation>Le dossier qui le contient n&apos;existe pas, ou le nom n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Too many files are open. Close some programs and try again.</source>
        <translation>Trop de fichiers sont ouverts. Fermez quelques programmes et réessayez.</translation>
    </message>
    <message>
        <source>You do not have permission to use this file or the folder it is in.</source>
        <translation>Vous n&apos;avez pas l&apos;autorisation d&apos;utiliser ce fichier ou le dossier qui le contient.</translation>
    </message>
    <message>
        <source>The file is not valid.</source>
        <translation>Le fichier n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The folder is full.</source>
        <translation>Le dossier est plein.</translation>
    </message>
    <message>
        <source>The disk reported an input/output error.</source>
        <translation>Le disque a signalé une erreur d&apos;entrée/sortie.</translation>
    </message>
    <message>
        <source>The file is in use by another program.</source>
        <translation>Le fichier est utilisé par un autre programme.</translation>
    </message>
    <message>
        <source>The file is locked.</source>
        <translation>Le fichier est verrouillé.</translation>
    </message>
    <message>
        <source>There is not enough free space on the disk.</source>
        <translation>L&apos;espace libre sur le disque est insuffisant.</translation>
    </message>
    <message>
        <source>The file ended unexpectedly.</source>
        <translation>Le fichier s&apos;est terminé de façon inattendue.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>It is not an ordinary file (it is a device, a pipe or a socket).</source>
        <translation>Ce n&apos;est pas un fichier ordinaire (c&apos;est un périphérique, un tube ou un socket).</translation>
    </message>
    <message>
        <source>The file is too large to open.</source>
        <translation>Le fichier est trop volumineux pour être ouvert.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Le disque est en lecture seule.</translation>
    </message>
    <message>
        <source>The text holds characters that the file&apos;s encoding cannot store.</source>
        <translation>Le texte contient des caractères que l&apos;encodage du fichier ne peut pas stocker.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
    </message>
</context>
<context>
    <name>CPreviewView</name>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>Page &amp;suivante</translation>
    </message>
    <message>
        <source>P&amp;rev Page</source>
        <translation>Page &amp;précédente</translation>
    </message>
    <message>
        <source>&amp;Two Page</source>
        <translation>Deu&amp;x pages</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <translation>&amp;Une page</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Zoom O&amp;ut</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Fer&amp;mer</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Print the document</source>
        <translation>Imprimer le document</translation>
    </message>
    <message>
        <source>Go to the next page</source>
        <translation>Aller à la page suivante</translation>
    </message>
    <message>
        <source>Go to the previous page</source>
        <translation>Aller à la page précédente</translation>
    </message>
    <message>
        <source>Show one page or two pages side by side</source>
        <translation>Afficher une page ou deux pages côte à côte</translation>
    </message>
    <message>
        <source>Show the pages larger</source>
        <translation>Afficher les pages en plus grand</translation>
    </message>
    <message>
        <source>Show the pages smaller</source>
        <translation>Afficher les pages en plus petit</translation>
    </message>
    <message>
        <source>Close print preview mode</source>
        <translation>Fermer l&apos;aperçu avant impression</translation>
    </message>
    <message>
        <source>Pages %1-%2 of %3</source>
        <translation>Pages %1-%2 sur %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>CPrintJob</name>
    <message>
        <source>Print Setup</source>
        <translation>Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is no printer to print on.</source>
        <translation>Il n&apos;y a aucune imprimante sur laquelle imprimer.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.
Choose another file name or folder, then try again.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;a pas pu être écrit.
Choisissez un autre nom de fichier ou un autre dossier, puis réessayez.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; could not start.
Check that the printer is on and ready, then try again.</source>
        <translation>L&apos;impression sur «&#xa0;%1&#xa0;» n&apos;a pas pu commencer.
Vérifiez que l&apos;imprimante est allumée et prête, puis réessayez.</translation>
    </message>
    <message>
        <source>There is nothing to print in pages %1 to %2: the document has %3 page(s).</source>
        <translation>Il n&apos;y a rien à imprimer dans les pages %1 à %2&#xa0;: le document compte %3&#xa0;page(s).</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed before the last page.
Check the printer, then try again.</source>
        <translation>L&apos;impression sur «&#xa0;%1&#xa0;» a échoué avant la dernière page.
Vérifiez l&apos;imprimante, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>CPrinterSettings</name>
    <message>
        <source>No default printer is set.
Choose a printer with Print Setup, or set a default printer in the system&apos;s printer settings, then try again.</source>
        <translation>Aucune imprimante par défaut n&apos;est définie.
Choisissez une imprimante avec «&#xa0;Configuration de l&apos;impression&#xa0;», ou définissez une imprimante par défaut dans les paramètres d&apos;impression du système, puis réessayez.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not installed.
Choose another printer with Print Setup, then try again.</source>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» n&apos;est pas installée.
Choisissez une autre imprimante avec «&#xa0;Configuration de l&apos;impression&#xa0;», puis réessayez.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting print jobs.
Ask whoever looks after it to let it accept jobs, or choose another printer.</source>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» n&apos;accepte pas de travaux d&apos;impression.
Demandez à la personne qui s&apos;en occupe de lui faire accepter les travaux, ou choisissez une autre imprimante.</translation>
    </message>
    <message>
        <source>No printer is installed.
Add a printer in the system&apos;s printer settings, then try again.</source>
        <translation>Aucune imprimante n&apos;est installée.
Ajoutez une imprimante dans les paramètres d&apos;impression du système, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>Cannot open %1.
The file no longer exists, so it has been removed from the list of recent files.</source>
        <translation>Impossible d&apos;ouvrir %1.
Le fichier n&apos;existe plus, il a donc été retiré de la liste des fichiers récents.</translation>
    </message>
    <message>
        <source>Opening %1 was cancelled.</source>
        <translation>L&apos;ouverture de %1 a été annulée.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Input Scale</source>
        <translation>Saisir la gamme</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>C sharp or D flat</source>
        <translation>C dièse ou D bémol</translation>
    </message>
    <message>
        <source>D sharp or E flat</source>
        <translation>D dièse ou E bémol</translation>
    </message>
    <message>
        <source>F sharp or G flat</source>
        <translation>F dièse ou G bémol</translation>
    </message>
    <message>
        <source>G sharp or A flat</source>
        <translation>G dièse ou A bémol</translation>
    </message>
    <message>
        <source>A sharp or B flat</source>
        <translation>A dièse ou B bémol</translation>
    </message>
    <message>
        <source>Prefer</source>
        <translation>Avec</translation>
    </message>
    <message>
        <source>sharps</source>
        <translation>dièses</translation>
    </message>
    <message>
        <source>flats</source>
        <translation>bémols</translation>
    </message>
    <message>
        <source>Accidental override:</source>
        <translation>Altérations&#xa0;:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>About tonvista</source>
        <translation>À propos de tonvista</translation>
    </message>
    <message>
        <source>tonvista is free software under the MIT License: you may use, copy, change and share it, as long as the copyright notice and the licence come with every copy.</source>
        <translation>tonvista est un logiciel libre sous licence MIT&#xa0;: vous pouvez l&apos;utiliser, le copier, le modifier et le partager, à condition que la mention de copyright et la licence accompagnent chaque copie.</translation>
    </message>
    <message>
        <source>This free program comes without any guarantee, to the extent the law allows: you use it at your own risk.</source>
        <translation>Ce programme libre est fourni sans aucune garantie, dans la mesure permise par la loi&#xa0;: vous l&apos;utilisez à vos propres risques.</translation>
    </message>
    <message>
        <source>Terms of Use:</source>
        <translation>Conditions d&apos;utilisation&#xa0;:</translation>
    </message>
</context>
<context>
    <name>FileIO</name>
    <message>
        <source>The new file could not take the old one&apos;s place (%1).</source>
        <translation>Le nouveau fichier n&apos;a pas pu prendre la place de l&apos;ancien (%1).</translation>
    </message>
    <message>
        <source>No backup copy of the old file could be made.</source>
        <translation>Aucune copie de sauvegarde de l&apos;ancien fichier n&apos;a pu être faite.</translation>
    </message>
    <message>
        <source>A copy of the old file was kept as %1.</source>
        <translation>Une copie de l&apos;ancien fichier a été conservée sous le nom %1.</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>La mémoire est insuffisante.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nouveau	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Ouvrir…	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Enregistrer	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Imprimer…	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Aperçu a&amp;vant impression</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Configuration de l&apos;impression…</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Annuler	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Co&amp;uper	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>Cop&amp;ier	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>Co&amp;ller	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Input Scale</source>
        <translation>Saisir la gamme</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;About tonvista...</source>
        <translation>À &amp;propos de tonvista…</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>the folder belongs to someone else</source>
        <translation>le dossier appartient à un autre utilisateur</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Input Scale
Input Scale</source>
        <translation>Saisir la gamme
Saisir la gamme</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Crée un nouveau document
Nouveau</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Ouvre un document existant
Ouvrir</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Enregistre le document actif
Enregistrer</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Enregistre le document actif sous un nouveau nom
Enregistrer sous</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Imprime le document actif
Imprimer</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Affiche des pages entières
Aperçu avant impression</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Change l&apos;imprimante et les options d&apos;impression
Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Quitte l&apos;application et propose d&apos;enregistrer les documents
Quitter</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Annule la dernière action
Annuler</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Coupe la sélection et la place dans le Presse-papiers
Couper</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Copie la sélection et la place dans le Presse-papiers
Copier</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Insère le contenu du Presse-papiers
Coller</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Affiche ou masque la barre d&apos;outils
Afficher/masquer la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Affiche ou masque la barre d&apos;état
Afficher/masquer la barre d&apos;état</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Affiche les informations sur le programme, le numéro de version et le copyright
À propos</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Passe au volet suivant de la fenêtre
Volet suivant</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Revient au volet précédent de la fenêtre
Volet précédent</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Ferme le document actif
Fermer</translation>
    </message>
    <message>
        <source>Change the printing options
Page Setup</source>
        <translation>Change les options d&apos;impression
Mise en page</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Efface la sélection
Effacer</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Efface tout
Effacer tout</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Recherche le texte indiqué
Rechercher</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Répète la dernière action
Répéter</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>Remplace un texte par un autre
Remplacer</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Sélectionne tout le document
Tout sélectionner</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Rétablit l&apos;action annulée
Rétablir</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Divise la fenêtre active en volets
Fractionner</translation>
    </message>
    <message>
        <source>EXT</source>
        <translation>EXT</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAJ</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DEF</translation>
    </message>
    <message>
        <source>OVR</source>
        <translation>RFP</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>ENR</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Change la taille de la fenêtre</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Change la position de la fenêtre</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Réduit la fenêtre en icône</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Agrandit la fenêtre en plein écran</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Passe à la fenêtre de document suivante</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Passe à la fenêtre de document précédente</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Ferme la fenêtre active et propose d&apos;enregistrer les documents</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Rend à la fenêtre sa taille normale</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>Active la liste des tâches</translation>
    </message>
    <message>
        <source>Close print preview mode
Cancel Preview</source>
        <translation>Ferme l&apos;aperçu avant impression
Fermer l&apos;aperçu</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Ouvre ce document</translation>
    </message>
    <message>
        <source>%1

Another program has changed this file since it was opened or last saved. Saving now replaces those changes with the text shown here.

Save anyway?</source>
        <translation>%1

Un autre programme a modifié ce fichier depuis son ouverture ou son dernier enregistrement. Enregistrer maintenant remplace ces modifications par le texte affiché ici.

Enregistrer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>%1

Another program has deleted or moved this file since it was opened or last saved.

Save the text shown here under this name anyway?</source>
        <translation>%1

Un autre programme a supprimé ou déplacé ce fichier depuis son ouverture ou son dernier enregistrement.

Enregistrer quand même le texte affiché ici sous ce nom&#xa0;?</translation>
    </message>
    <message>
        <source>%1

Another program has changed this file.

Reload it?</source>
        <translation>%1

Un autre programme a modifié ce fichier.

Le recharger&#xa0;?</translation>
    </message>
    <message>
        <source>%1

Another program has changed this file, and the changes made here are not saved yet. Save will ask before it replaces the other program&apos;s changes; Save As keeps both.</source>
        <translation>%1

Un autre programme a modifié ce fichier, et les modifications faites ici ne sont pas encore enregistrées. «&#xa0;Enregistrer&#xa0;» demandera avant de remplacer les modifications de l&apos;autre programme&#xa0;; «&#xa0;Enregistrer sous&#xa0;» garde les deux.</translation>
    </message>
    <message>
        <source>%1

Another program has deleted or moved this file. Its text stays here, marked as not saved: save it to keep it.</source>
        <translation>%1

Un autre programme a supprimé ou déplacé ce fichier. Son texte reste ici, marqué comme non enregistré&#xa0;: enregistrez-le pour le garder.</translation>
    </message>
    <message>
        <source>Saving %1 was cut short, and the file may hold part of the new text and part of the old.

Put the file back as it was before that save? No throws the copy of the old file away.</source>
        <translation>L&apos;enregistrement de %1 a été interrompu, et le fichier peut contenir une partie du nouveau texte et une partie de l&apos;ancien.

Remettre le fichier tel qu&apos;il était avant cet enregistrement&#xa0;? «&#xa0;Non&#xa0;» jette la copie de l&apos;ancien fichier.</translation>
    </message>
    <message>
        <source>%1 could not be put back as it was. %2

The copy of the old file is kept as %3.</source>
        <translation>%1 n&apos;a pas pu être remis tel qu&apos;il était. %2

La copie de l&apos;ancien fichier est conservée sous le nom %3.</translation>
    </message>
    <message>
        <source>%1 holds characters that its file&apos;s encoding, %2, cannot store (the first is U+%3 on line %4).

Save it as UTF-8 instead? The letters beyond plain ASCII are then stored differently; choose Cancel to leave the file unsaved.</source>
        <translation>%1 contient des caractères que l&apos;encodage de son fichier, %2, ne peut pas stocker (le premier est U+%3 à la ligne %4).

L&apos;enregistrer plutôt en UTF-8&#xa0;? Les lettres hors de l&apos;ASCII simple sont alors stockées autrement&#xa0;; choisissez «&#xa0;Annuler&#xa0;» pour laisser le fichier non enregistré.</translation>
    </message>
    <message>
        <source>tonvista ended without saving the changes to %1. Its text as it was at %2 has been kept.

Recover it? No deletes the kept text; Cancel keeps it for the next start.</source>
        <translation>tonvista s&apos;est arrêté sans enregistrer les modifications de %1. Son texte tel qu&apos;il était à %2 a été conservé.

Le récupérer&#xa0;? «&#xa0;Non&#xa0;» supprime le texte conservé&#xa0;; «&#xa0;Annuler&#xa0;» le garde pour le prochain démarrage.</translation>
    </message>
    <message>
        <source>tonvista ended without saving an untitled document. Its text as it was at %1 has been kept.

Recover it? No deletes the kept text; Cancel keeps it for the next start.</source>
        <translation>tonvista s&apos;est arrêté sans enregistrer un document sans titre. Son texte tel qu&apos;il était à %1 a été conservé.

Le récupérer&#xa0;? «&#xa0;Non&#xa0;» supprime le texte conservé&#xa0;; «&#xa0;Annuler&#xa0;» le garde pour le prochain démarrage.</translation>
    </message>
    <message>
        <source>The kept text of %1 cannot be read. It stays in %2.</source>
        <translation>Le texte conservé de %1 ne peut pas être lu. Il reste dans %2.</translation>
    </message>
    <message>
        <source>Unsaved changes cannot be kept for recovery in %1: %2</source>
        <translation>Les modifications non enregistrées ne peuvent pas être conservées pour récupération dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Opening the file... (Esc to cancel)</source>
        <translation>Ouverture du fichier… (Échap pour annuler)</translation>
    </message>
    <message>
        <source>Saving the file...</source>
        <translation>Enregistrement du fichier…</translation>
    </message>
    <message>
        <source>The unsaved changes to %1 are no longer being kept for recovery after a crash: they cannot be written to %2 (%3).

Save them to keep them, on another disk if this one is full.</source>
        <translation>Les modifications non enregistrées de %1 ne sont plus conservées pour récupération après un plantage&#xa0;: elles ne peuvent pas être écrites dans %2 (%3).

Enregistrez-les pour les garder, sur un autre disque si celui-ci est plein.</translation>
    </message>
    <message>
        <source>Read as %1. %2 would read this file too, with other letters; nothing in the text tells which it was written in.</source>
        <translation>Lu en %1. %2 lirait aussi ce fichier, avec d&apos;autres lettres&#xa0;; rien dans le texte n&apos;indique dans quel encodage il a été écrit.</translation>
    </message>
    <message>
        <source>Kept from an earlier session: the unsaved text of %1. Start tonvista without a file to recover it.</source>
        <translation>Conservé d&apos;une session précédente&#xa0;: le texte non enregistré de %1. Démarrez tonvista sans fichier pour le récupérer.</translation>
    </message>
    <message>
        <source>Kept from an earlier session: the unsaved text of %1 documents. Start tonvista without a file to recover them.</source>
        <translation>Conservé d&apos;une session précédente&#xa0;: le texte non enregistré de %1&#xa0;documents. Démarrez tonvista sans fichier pour les récupérer.</translation>
    </message>
    <message>
        <source>%1

This name now leads to another file, %2, not to the file that was opened or last saved: another program has put a link in its place or changed the link.

Save the text shown here into %2 anyway?</source>
        <translation>%1

Ce nom mène maintenant à un autre fichier, %2, et non au fichier qui a été ouvert ou enregistré en dernier&#xa0;: un autre programme a mis un lien à sa place ou a modifié le lien.

Enregistrer quand même le texte affiché ici dans %2&#xa0;?</translation>
    </message>
    <message>
        <source>%1

This name now leads to another file, %2, not to the file that was opened or last saved: another program has put a link in its place or changed the link. The text here stays as it is; Save will ask before it writes into %2.</source>
        <translation>%1

Ce nom mène maintenant à un autre fichier, %2, et non au fichier qui a été ouvert ou enregistré en dernier&#xa0;: un autre programme a mis un lien à sa place ou a modifié le lien. Le texte reste ici tel quel&#xa0;; «&#xa0;Enregistrer&#xa0;» demandera avant d&apos;écrire dans %2.</translation>
    </message>
</context>
</TS>
